# The folder that a build script in scripts/ makes in the cache (the path
# `SCRIPT --key` prints), in VARIABLE unless that is set already; passed on
# to the configure checks.  A fatal error names the script when the folder
# lacks FILE, what WHAT names.
set(ROLLWHEEL_SCRIPTS_DIR ${CMAKE_CURRENT_LIST_DIR}/../scripts)
macro(rollwheel_cache_folder variable script file what)
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${variable})
  if(NOT ${variable})
    execute_process(COMMAND ${ROLLWHEEL_SCRIPTS_DIR}/${script} --key
                    OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS ${${variable}}/${file})
    message(FATAL_ERROR "no ${what} in ${${variable}}: run scripts/${script}")
  endif()
endmacro()
