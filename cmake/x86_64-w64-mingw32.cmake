# Windows x64 with Debian's MinGW-w64 (mingw-w64.cmake), against the Qt
# that scripts/build-windows-qt.sh builds from Debian's sources
# (ROLLWHEEL_WINDOWS_QT, or that script's folder for this machine's compiler
# and Qt); programs and tests run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/cache-folder.cmake)
rollwheel_cache_folder(ROLLWHEEL_WINDOWS_QT build-windows-qt.sh lib/cmake/Qt6 "Qt for Windows")

# Libraries and packages come from MinGW's folder and the Qt build, build
# tools (Qt's moc, rcc, uic) from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ROLLWHEEL_TRIPLET} ${ROLLWHEEL_WINDOWS_QT})
include(${CMAKE_CURRENT_LIST_DIR}/host-tools.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine.sh)
