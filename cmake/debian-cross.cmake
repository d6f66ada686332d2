# Cross-building with Debian's cross compiler for ROLLWHEEL_TRIPLET against a
# sysroot of Debian's packages for that CPU (ROLLWHEEL_SYSROOT, made by
# scripts/cross-check.sh); programs and tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ROLLWHEEL_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ROLLWHEEL_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ROLLWHEEL_TRIPLET})

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROLLWHEEL_SYSROOT)
if(NOT ROLLWHEEL_SYSROOT)
  message(FATAL_ERROR "set ROLLWHEEL_SYSROOT to the sysroot of ${ROLLWHEEL_TRIPLET}")
endif()

# Libraries and packages come from the sysroot, build tools (Qt's moc) from
# this machine.
set(CMAKE_FIND_ROOT_PATH ${ROLLWHEEL_SYSROOT})
include(${CMAKE_CURRENT_LIST_DIR}/host-tools.cmake)

# The sysroot's libraries find their own dependencies there.
foreach(directory ${ROLLWHEEL_SYSROOT}/usr/lib/${ROLLWHEEL_TRIPLET} ${ROLLWHEEL_SYSROOT}/lib/${ROLLWHEEL_TRIPLET})
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${directory}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,-rpath-link,${directory}")
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR ${ROLLWHEEL_QEMU} -L ${ROLLWHEEL_SYSROOT})
