# Runs the real sondrel-cli and checks its exit status and key lines of its output.
#   cmake -DCLI=<sondrel-cli> -DCOMANDO=<command> -DLAVORO=<job file> -DEXIT=<status>
#         -DATTESI=<file of expected lines>
#         [-DSU=stderr] -P verifica_esempio.cmake
execute_process(COMMAND ${CLI} ${COMANDO} ${LAVORO} RESULT_VARIABLE stato OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT stato EQUAL EXIT)
  message(FATAL_ERROR "exit status ${stato}, expected ${EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(SU STREQUAL "stderr")
  set(testo "${err}")
else()
  set(testo "${out}")
endif()
file(STRINGS ${ATTESI} righe ENCODING UTF-8)
foreach(riga IN LISTS righe)
  string(FIND "${testo}" "${riga}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "line not found: ${riga}\noutput:\n${testo}")
  endif()
endforeach()
