# The browser build with Debian's emscripten, against the libraries that
# scripts/build-web-deps.sh builds from Debian's sources (ROLLWHEEL_WEB_DEPS,
# or that script's folder for this machine's emscripten); programs and tests
# run under Node.

# 3.1.6's loader would fetch the .wasm by URL under Node 18 and later.
# Node's own stack (V8's default is under 1 MB) would end nested Starts before
# the wasm stack's room does, which the core tests check; JavaScript's
# exceptions (below) put a call of their own between nested calls: 6 MB,
# inside the main thread's 8 MB.  (The page bounds the nesting for the
# browser's engine: handler_nesting.h.)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch --stack-size=6000)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/cache-folder.cmake)
rollwheel_cache_folder(ROLLWHEEL_WEB_DEPS build-web-deps.sh lib/libmpfr.a "libraries for the browser")
list(APPEND CMAKE_FIND_ROOT_PATH ${ROLLWHEEL_WEB_DEPS})

# emcc's JavaScript optimiser, which runs when it links, needs acorn from
# Debian's module folder: for the configure checks and for the build.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=$ENV{NODE_PATH})

# C++ exceptions on (emscripten leaves them off by default), as JavaScript's:
# the page's waits suspend the module with Asyncify (web/CMakeLists.txt),
# which in this emscripten cannot unwind through wasm's own exceptions
# (-fwasm-exceptions aborts binaryen's Asyncify pass).  Memory grows as the
# tests need it.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
