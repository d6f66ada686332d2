# armhf (32-bit ARM with hardware floating point: older Raspberry Pi systems).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ROLLWHEEL_TRIPLET arm-linux-gnueabihf)
set(ROLLWHEEL_DEBIAN_ARCH armhf)
set(ROLLWHEEL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
