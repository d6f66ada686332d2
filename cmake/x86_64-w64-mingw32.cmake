# Windows x64 with Debian's MinGW-w64 (the POSIX thread model, for
# std::thread), against the Qt that scripts/build-windows-qt.sh builds from
# Debian's sources (ROLLWHEEL_WINDOWS_QT, or that script's folder for this
# machine's compiler and Qt); programs and tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ROLLWHEEL_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ROLLWHEEL_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ROLLWHEEL_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ROLLWHEEL_TRIPLET}-windres)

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

# Debian 12 has no wine64 command on the path.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
