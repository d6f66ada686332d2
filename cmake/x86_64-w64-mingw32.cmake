# Windows x64 with Debian's MinGW-w64 (mingw-w64.cmake), against the Qt
# that scripts/build-windows-qt.sh builds from Debian's sources
# (ROLLWHEEL_WINDOWS_QT, or that script's folder for this machine's compiler
# and Qt); programs and tests run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROLLWHEEL_WINDOWS_QT)
if(NOT ROLLWHEEL_WINDOWS_QT)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-windows-qt.sh --key
                  OUTPUT_VARIABLE ROLLWHEEL_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${ROLLWHEEL_WINDOWS_QT}/lib/cmake/Qt6)
  message(FATAL_ERROR "no Qt for Windows in ${ROLLWHEEL_WINDOWS_QT}: run scripts/build-windows-qt.sh")
endif()

# Libraries and packages come from MinGW's folder and the Qt build, build
# tools (Qt's moc, rcc, uic) from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ROLLWHEEL_TRIPLET} ${ROLLWHEEL_WINDOWS_QT})
include(${CMAKE_CURRENT_LIST_DIR}/host-tools.cmake)

# A test program's exit code is the one Windows recorded (scripts/wine.py).
set(CMAKE_CROSSCOMPILING_EMULATOR python3 ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine.py --test)
