# cmake -DLOCALEDEF=... -DSOURCE=de_DE -DOUTPUT=<folder>/de_DE.UTF-8 -P MakeLocale.cmake
# Compiles one locale into the build, for tests that run as a user's desktop
# does. localedef ends with 1 on mere warnings about the locale's sources, so
# the locale counts as made when its number category is there.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${LOCALEDEF} -c -i ${SOURCE} -f UTF-8 ${OUTPUT}
                RESULT_VARIABLE _result OUTPUT_QUIET ERROR_VARIABLE _errors)
if(NOT EXISTS ${OUTPUT}/LC_NUMERIC)
  message(FATAL_ERROR "localedef could not make ${OUTPUT} (${_result}): ${_errors}")
endif()
