# The browser build with Debian's emscripten, against the libraries that
# scripts/build-web-deps.sh builds from Debian's sources (ROLLWHEEL_WEB_DEPS,
# or that script's folder for this machine's emscripten); programs and tests
# run under Node.

# 3.1.6's loader would fetch the .wasm by URL under Node 18 and later.
# Node's own stack (V8's default is under 1 MB) would end nested Starts before
# the wasm stack's room does, which the core tests check: V8 gets 16 MB, on a
# main thread of 32 MB (prlimit).  (The page bounds the nesting for the
# browser's engine: handler_nesting.h.)
set(CMAKE_CROSSCOMPILING_EMULATOR prlimit --stack=33554432 node --no-experimental-fetch --stack-size=16000)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/cache-folder.cmake)
rollwheel_cache_folder(ROLLWHEEL_WEB_DEPS build-web-deps.sh lib/libmpfr.a "libraries for the browser")
list(APPEND CMAKE_FIND_ROOT_PATH ${ROLLWHEEL_WEB_DEPS})

# emcc's JavaScript optimiser, which runs when it links, needs acorn from
# Debian's module folder: for the configure checks and for the build.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=$ENV{NODE_PATH})

# C++ exceptions, which emscripten leaves off by default: wasm's own (faster,
# and Starts nest deeper in the engine's stack), or emscripten's JavaScript
# ones, the only ones binaryen's Asyncify pass (a wait that suspends the
# module) takes in 3.1.6: it aborts on wasm's.
option(ROLLWHEEL_WASM_EXCEPTIONS "C++ exceptions as wasm's own (-fwasm-exceptions), else as JavaScript's (-fexceptions)" ON)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROLLWHEEL_WASM_EXCEPTIONS)
if(ROLLWHEEL_WASM_EXCEPTIONS)
  set(exceptions -fwasm-exceptions)
else()
  set(exceptions -fexceptions)
endif()
set(CMAKE_CXX_FLAGS_INIT ${exceptions})
# Memory grows as the tests need it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "${exceptions} -sALLOW_MEMORY_GROWTH=1")
