# Runs the real sondrel-cli with its standard output on a full disk (/dev/full): the results are
# lost, so the exit status must be 1 and standard error must say so.
#   cmake -DCLI=<sondrel-cli> -DLAVORO=<job file> -P disco_pieno.cmake
foreach(comando verify report design)
  execute_process(COMMAND ${CLI} ${comando} ${LAVORO} RESULT_VARIABLE stato OUTPUT_FILE /dev/full
                  ERROR_VARIABLE err)
  if(NOT stato EQUAL 1)
    message(FATAL_ERROR "${comando}: exit status ${stato} on a full disk, expected 1\nstderr:\n${err}")
  endif()
  string(FIND "${err}" "impossibile scrivere i risultati sullo standard output: disco pieno" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "${comando}: no message about the lost results\nstderr:\n${err}")
  endif()
endforeach()
