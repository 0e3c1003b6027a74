# sondrel_add_test: one test program and its CTest entries.
#
#   sondrel_add_test(<name> GTEST|QTTEST LABEL unit|gui|cli
#                    SOURCES <file>... [LIBRARIES <target>...] [INCLUDES <dir>...]
#                    [DEFINITIONS <def>...])
#
# GTEST: a GoogleTest program; each of its tests becomes a CTest entry (discovered after the build).
# QTTEST: a Qt Test program (moc run on its sources); the whole program is one CTest entry, run on
# the offscreen platform so that no display is needed.
# Every test program links the shared test support (sondrel_prova) and builds with the project's
# warnings; its entries carry the label given, so `ctest -L gui` runs the window tests only.
function(sondrel_add_test nome tipo)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "LABEL" "SOURCES;LIBRARIES;INCLUDES;DEFINITIONS")
  if(NOT ARG_LABEL MATCHES "^(unit|gui|cli)$")
    message(FATAL_ERROR "sondrel_add_test(${nome}): LABEL must be unit, gui or cli")
  endif()
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "sondrel_add_test(${nome}): no SOURCES")
  endif()

  add_executable(${nome} ${ARG_SOURCES})
  target_include_directories(${nome} PRIVATE ${ARG_INCLUDES})
  target_compile_definitions(${nome} PRIVATE ${ARG_DEFINITIONS})
  target_link_libraries(${nome} PRIVATE ${ARG_LIBRARIES} sondrel_prova sondrel_warnings)

  if(tipo STREQUAL "GTEST")
    target_link_libraries(${nome} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${nome} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${ARG_LABEL})
  elseif(tipo STREQUAL "QTTEST")
    set_target_properties(${nome} PROPERTIES AUTOMOC ON)
    target_link_libraries(${nome} PRIVATE Qt6::Test)
    add_test(NAME ${nome} COMMAND ${nome})
    set_tests_properties(${nome} PROPERTIES
      LABELS ${ARG_LABEL}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SONDREL_TEST=1"
      TIMEOUT 300)
  else()
    message(FATAL_ERROR "sondrel_add_test(${nome}): the kind is GTEST or QTTEST, not '${tipo}'")
  endif()
endfunction()
