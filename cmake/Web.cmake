# The browser build (emscripten; see scripts/web). Included from the top-level
# CMakeLists.txt when the toolchain is emscripten's.
#
# The libraries come from PLUMORA_WEB_PREFIX, built for wasm from Debian's
# sources by web/deps.sh; nothing is searched on the host.
if(DEFINED ENV{PLUMORA_WEB_PREFIX})
  set(PLUMORA_WEB_PREFIX "$ENV{PLUMORA_WEB_PREFIX}" CACHE PATH "The wasm libraries (web/deps.sh)" FORCE)
endif()
if(NOT IS_DIRECTORY "${PLUMORA_WEB_PREFIX}")
  message(FATAL_ERROR "PLUMORA_WEB_PREFIX (${PLUMORA_WEB_PREFIX}) is not a folder: run ./scripts/web")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${PLUMORA_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${PLUMORA_WEB_PREFIX}")

# The standard <coroutine> this C++ library lacks.
add_compile_options("SHELL:-isystem ${PROJECT_SOURCE_DIR}/src/platform/web/compat")
# The game catches exceptions (a JSON document that does not parse, say):
# emscripten leaves catching out unless asked.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)

# Test binaries run under Node with the real file system (the sources' assets
# and fixtures, temporary folders). Emscripten's node needs Debian's acorn.
find_program(PLUMORA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs;${PLUMORA_NODE};--no-experimental-fetch;--stack-size=8192")
set(PLUMORA_WEB_NODE_LINK -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  # Emscripten's socket layer asks for these, as the game's reachability check links it.
  "-sEXPORTED_FUNCTIONS=['_main','_htons','_ntohs']")
# A few tests call what no wasm program has (mount, unshare: a full disk in a
# namespace of their own); they link, and web/test_all.sh skips them by name.
set(PLUMORA_WEB_TEST_LINK ${PLUMORA_WEB_NODE_LINK} -sERROR_ON_UNDEFINED_SYMBOLS=0)

# SDL2_image decodes PNG with its built-in stb_image, yet its installed config
# asks for libjpeg and libpng: empty stand-ins answer for them.
add_library(JPEG::JPEG INTERFACE IMPORTED)
add_library(PNG::PNG INTERFACE IMPORTED)

# The static builds export only NAME::NAME-static; the game links NAME::NAME.
find_package(SDL2 CONFIG REQUIRED)
foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
  find_package(${lib} CONFIG REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
