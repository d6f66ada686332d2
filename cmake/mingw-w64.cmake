# Debian's MinGW-w64 for Windows x64, the POSIX thread model (for
# std::thread): the compilers of the Windows program (x86_64-w64-mingw32.cmake)
# and of the Qt it links (the toolchain scripts/build-windows-qt.sh writes).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ROLLWHEEL_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ROLLWHEEL_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ROLLWHEEL_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ROLLWHEEL_TRIPLET}-windres)
