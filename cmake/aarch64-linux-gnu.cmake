# arm64 (64-bit ARM: Raspberry Pi 3 and later, ARM laptops).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ROLLWHEEL_TRIPLET aarch64-linux-gnu)
set(ROLLWHEEL_DEBIAN_ARCH arm64)
set(ROLLWHEEL_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
