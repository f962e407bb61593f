# The tests that read what a student types also run on a desktop whose locale
# writes the decimal comma: es_ES.UTF-8, as a Spanish desktop has it. The
# locale is generated into the build folder and reached through LOCPATH, so
# the system's own locales are left alone; a locale that cannot be made fails
# its setup test, and every test that needs it with it.
set(QUORVANE_LOCALES ${CMAKE_BINARY_DIR}/locales)
set(QUORVANE_LOCALE_COMA es_ES.UTF-8)

add_test(NAME escritorio_coma_locale
  COMMAND ${CMAKE_COMMAND} -DDESTINO=${QUORVANE_LOCALES} -DLOCALE=${QUORVANE_LOCALE_COMA}
          -P ${CMAKE_CURRENT_LIST_DIR}/GeneraLocaleComa.cmake)
set_tests_properties(escritorio_coma_locale PROPERTIES FIXTURES_SETUP escritorio_coma TIMEOUT 120)

# quorvane_tests_escritorio_coma([SOLO name...]): every test program of the
# calling folder (or only those named) runs a second time, as NAME_coma, in a
# process whose locale is es_ES.UTF-8. Call it after quorvane_tests().
function(quorvane_tests_escritorio_coma)
  cmake_parse_arguments(ARG "" "" "SOLO" ${ARGN})
  get_property(pruebas DIRECTORY PROPERTY TESTS)
  foreach(prueba IN LISTS pruebas)
    if(NOT TARGET ${prueba} OR (ARG_SOLO AND NOT prueba IN_LIST ARG_SOLO))
      continue()
    endif()
    get_test_property(${prueba} ENVIRONMENT entorno)
    get_test_property(${prueba} TIMEOUT limite)
    list(FILTER entorno EXCLUDE REGEX "^(LC_ALL|LOCPATH)=")
    list(APPEND entorno LC_ALL=${QUORVANE_LOCALE_COMA} LOCPATH=${QUORVANE_LOCALES})
    add_test(NAME ${prueba}_coma COMMAND ${prueba})
    set_tests_properties(${prueba}_coma PROPERTIES
      ENVIRONMENT "${entorno}" TIMEOUT ${limite}
      FIXTURES_REQUIRED escritorio_coma LABELS escritorio_coma)
  endforeach()
endfunction()
