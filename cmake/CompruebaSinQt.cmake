# ctest -P script: fails when PROGRAMA needs at its start a library whose
# name matches PATRON (any Qt library when none is given).
if(NOT PATRON)
  set(PATRON "libQt[^ \t\n]*")
endif()
execute_process(COMMAND ldd ${PROGRAMA} OUTPUT_VARIABLE bibliotecas RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${PROGRAMA}")
endif()
string(REGEX MATCHALL "${PATRON}" halladas "${bibliotecas}")
if(halladas)
  message(FATAL_ERROR "${PROGRAMA} loads at its start: ${halladas}")
endif()
message(STATUS "${PROGRAMA}: none of ${PATRON} at its start")
