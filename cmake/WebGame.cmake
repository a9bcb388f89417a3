# The game for the browser and for Node, linked from the same objects as
# `plumora` (src/app/CMakeLists.txt includes this in the web build):
#   plumora.js/.wasm/.data  the page's game: the assets (sounds as Ogg) and
#                           fonts preloaded, saves on IndexedDB (web/site/pre.js)
#   plumora-node.js/.wasm   the command line under Node (headless script mode),
#                           on the real file system
# web/assemble_site.py lays the page's files out as the site.
find_file(PLUMORA_QUICKSAND_BOLD Quicksand-Bold.ttf
  PATHS /usr/share/fonts/truetype/quicksand NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(quicksand_dir ${PLUMORA_QUICKSAND_BOLD} DIRECTORY)

# The assets as packed for the page: sounds as Ogg Vorbis (web/web_assets.py).
find_program(PLUMORA_OGGENC oggenc REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PLUMORA_ASSET_DIR}/*)
set(web_assets ${CMAKE_BINARY_DIR}/web-assets)
add_custom_command(OUTPUT ${web_assets}/sounds.json
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/web/web_assets.py ${PLUMORA_ASSET_DIR} ${web_assets}
  DEPENDS ${asset_files} ${PROJECT_SOURCE_DIR}/web/web_assets.py
  COMMENT "Packing the assets for the page (sounds as Ogg Vorbis)"
  VERBATIM)
add_custom_target(plumora_web_assets DEPENDS ${web_assets}/sounds.json)

# The page's shell asks for these by name.
set(web_exports "['_main','_plumora_dump','_plumora_frames_run','_plumora_frame_ms',\
'_plumora_frame_ms_kept','_htons','_ntohs']")
set(web_link
  -sALLOW_MEMORY_GROWTH=1
  # SDL's audio resumes the page's sound on the first tap with these (read
  # from a file: a "$" does not survive the build tool's quoting).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-funcs.json"
  "-sEXPORTED_FUNCTIONS=${web_exports}"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','HEAPF64','HEAP8']")

target_link_options(plumora PRIVATE ${web_link}
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js -sFORCE_FILESYSTEM=1
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/site/pre.js"
  "SHELL:--preload-file ${web_assets}@/assets"
  "SHELL:--preload-file ${quicksand_dir}@/usr/share/fonts/truetype/quicksand")
set_property(TARGET plumora APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/site/pre.js
  ${web_assets}/sounds.json)
add_dependencies(plumora plumora_web_assets)

add_executable(plumora-node main.cpp)
target_link_libraries(plumora-node PRIVATE plumora_app plumora_warnings)
target_link_options(plumora-node PRIVATE ${web_link} ${PLUMORA_WEB_NODE_LINK} -sENVIRONMENT=node)
