# Shared build settings: warnings, and helpers that give every src/ folder
# one static library and every tests/ folder one GoogleTest binary.

add_library(plumora_warnings INTERFACE)
target_compile_options(plumora_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(PLUMORA_WERROR)
  target_compile_options(plumora_warnings INTERFACE -Werror)
endif()
# g++ 12 at -O2 reports -Wrestrict inside libstdc++'s own std::string code
# (GCC bug 105651) for ordinary string concatenation; it is noise, not a fault.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(plumora_warnings INTERFACE -Wno-restrict)
endif()

# The asset folder the binaries use unless told otherwise (--assets); it is a
# build-time value, never written into the sources.
set(PLUMORA_ASSET_DIR "${PROJECT_SOURCE_DIR}/assets" CACHE PATH "Folder of the shipped assets")

# plumora_add_library(NAME [DEPS dep...]) : every .cpp below the calling folder.
function(plumora_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE plumora_warnings)
endfunction()

# plumora_add_test(NAME SOURCES src... [DEPS dep...]) : a GoogleTest binary
# registered with CTest, test by test. Each binary sets the headless SDL
# environment itself (tests/support/headless_env.cpp), so it runs the same by
# hand as under ctest.
function(plumora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/headless_env.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} plumora_test_support GTest::gtest_main GTest::gmock
    plumora_warnings)
  target_compile_definitions(${name} PRIVATE
    PLUMORA_ASSET_DIR="${PLUMORA_ASSET_DIR}"
    PLUMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(EMSCRIPTEN)
    target_link_options(${name} PRIVATE ${PLUMORA_WEB_TEST_LINK})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
