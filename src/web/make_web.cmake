# Run at build time (cmake -P): the page's folder and the folder that ships.
#   SOURCE  src/web/site, the page's own files
#   SITE    the built page: SOURCE's files beside the engine's ritora_browser.js and .wasm
#   ICON    the program's icon, the page's as ritora.svg
#   README  the window's readme, the page's readme.txt
#   GUIDE   the user's guide, the page's help/help.htm
#   WORKER  the service worker's code, written into SITE as sw.js after the list of its files
#   DRIVER  the command-line engine's loader (ritora_web.js, its .wasm beside it)
#   LAUNCHER ritora.mjs, which runs DRIVER under a plain `node`
#   OUT     out/web: SITE and the command line, emptied first so nothing stale is served
cmake_minimum_required(VERSION 3.25)

# The page's files as they are now, so a module added to SOURCE is served and cached without a
# list to keep; a file removed from SOURCE leaves SITE too.
file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/*)
file(GLOB built RELATIVE ${SITE} ${SITE}/*)
foreach(name ${built})
  if(NOT name IN_LIST sources AND NOT name MATCHES "^(ritora_browser\\.(js|wasm)|ritora\\.svg|sw\\.js|readme\\.txt|help)$")
    file(REMOVE ${SITE}/${name})
  endif()
endforeach()
foreach(name ${sources})
  file(COPY_FILE ${SOURCE}/${name} ${SITE}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE ${ICON} ${SITE}/ritora.svg ONLY_IF_DIFFERENT)
file(COPY_FILE ${README} ${SITE}/readme.txt ONLY_IF_DIFFERENT)
file(MAKE_DIRECTORY ${SITE}/help)
file(COPY_FILE ${GUIDE} ${SITE}/help/help.htm ONLY_IF_DIFFERENT)

# The worker's list is every file of the page but itself; its version is a digest of their
# names and bytes, so any change of the build gives a new cache and no change keeps the old.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(listed "")
set(digests "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND listed "  '${name}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${WORKER} worker)
file(WRITE ${SITE}/sw.js.new
     "// Written by the build: the page's files and their version.\nconst version = '${version}';\nconst files = [\n${listed}];\n\n${worker}")
file(COPY_FILE ${SITE}/sw.js.new ${SITE}/sw.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/sw.js.new)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB page ${SITE}/*)
file(COPY ${page} DESTINATION ${OUT})
get_filename_component(driver_dir ${DRIVER} DIRECTORY)
get_filename_component(driver_name ${DRIVER} NAME_WE)
# .cjs: node reads the loader as a script wherever the folder is copied, whatever a
# package.json above it declares.
file(COPY_FILE ${DRIVER} ${OUT}/${driver_name}.cjs)
file(COPY_FILE ${driver_dir}/${driver_name}.wasm ${OUT}/${driver_name}.wasm)
file(COPY ${LAUNCHER} DESTINATION ${OUT}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
