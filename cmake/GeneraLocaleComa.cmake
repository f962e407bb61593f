# ctest -P script: makes the locale LOCALE (such as es_ES.UTF-8) under the
# folder DESTINO with localedef, unless it is there already, and checks that
# a process started with LOCPATH=DESTINO and LC_ALL=LOCALE writes the decimal
# comma. Fails, saying why, when it cannot.
string(REGEX REPLACE "\\..*" "" idioma "${LOCALE}")
string(REGEX REPLACE "^[^.]*\\." "" juego "${LOCALE}")

function(escribe_coma resultado)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${DESTINO} LC_ALL=${LOCALE} locale decimal_point
    OUTPUT_VARIABLE marca ERROR_VARIABLE avisos RESULT_VARIABLE estado OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(estado EQUAL 0 AND marca STREQUAL "," AND avisos STREQUAL "")
    set(${resultado} TRUE PARENT_SCOPE)
  else()
    set(${resultado} FALSE PARENT_SCOPE)
  endif()
endfunction()

escribe_coma(listo)
if(listo)
  message(STATUS "${LOCALE} ya está en ${DESTINO}")
  return()
endif()

find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(FATAL_ERROR "No se encontró localedef: no se puede generar ${LOCALE} para las pruebas con coma decimal")
endif()
file(MAKE_DIRECTORY ${DESTINO})
# localedef also exits with 1 on mere warnings; the check below decides.
execute_process(COMMAND ${LOCALEDEF} -i ${idioma} -f ${juego} ${DESTINO}/${LOCALE}
  OUTPUT_VARIABLE salida ERROR_VARIABLE salida RESULT_VARIABLE estado)
escribe_coma(listo)
if(NOT listo)
  message(FATAL_ERROR "No se pudo generar ${LOCALE} en ${DESTINO} (localedef -i ${idioma} -f ${juego}, "
                      "estado ${estado}); ¿falta el paquete locales?\n${salida}")
endif()
message(STATUS "${LOCALE} generado en ${DESTINO}")
