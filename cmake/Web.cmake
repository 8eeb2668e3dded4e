# The web build (preset `web`): the engine, library, game, the scripted
# runner and the core's unit tests compiled with emscripten. Its libraries
# come from scripts/setup.sh --web, built into SEPTET_WEB_DEPS; the content
# tools do not run here, so the generated assets are copied from a native
# build's staged folder. The programs run under node with the real file
# system (NODERAWFS). The game's page (app/web) is built here too.
set(SEPTET_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/current/prefix" CACHE PATH
    "The libraries built for the web by scripts/setup.sh --web")
set(SEPTET_NATIVE_ASSETS "${PROJECT_SOURCE_DIR}/build/release/assets" CACHE PATH
    "A native build's staged asset folder, whose dictionaries, sounds and pictures the web build copies")
if(NOT EXISTS ${SEPTET_WEB_DEPS}/lib/libSQLiteCpp.a)
  message(FATAL_ERROR "The web libraries are missing (${SEPTET_WEB_DEPS}). Run `scripts/setup.sh --web` first.")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${SEPTET_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${SEPTET_WEB_DEPS})

# Header-only libraries of the machine (nlohmann-json), through a folder
# that holds only them: the rest of /usr/include is not for the browser.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include/system)
file(CREATE_LINK /usr/include/nlohmann ${PROJECT_BINARY_DIR}/include/system/nlohmann SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/include/system)

# Emscripten's libc++ has only <experimental/coroutine>; engine/core/
# CoroutineShim.h brings it into std.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# The programs run under node with the machine's files and end when main
# returns; the browser page (a target with SEPTET_IN_BROWSER set) does
# neither.
foreach(option -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:SEPTET_IN_BROWSER>>>:${option}>")
endforeach()
# The optimising link runs emscripten's JavaScript tools, which look for
# their modules (acorn) where Debian's node packages install them.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# libzip through its own CMake files, under the name the native build's
# pkg-config gives it; its static library links zlib.
find_package(ZLIB REQUIRED)
find_package(libzip CONFIG REQUIRED)
add_library(PkgConfig::LIBZIP INTERFACE IMPORTED)
target_link_libraries(PkgConfig::LIBZIP INTERFACE libzip::zip)

# The generated assets, from the native build.
function(septet_copy_native_assets target folder)
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -DFROM=${SEPTET_NATIVE_ASSETS} -DTO=${folder} "-DPATTERNS=${ARGN}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyNativeAssets.cmake
    VERBATIM)
endfunction()
function(septet_add_dictionary_archives target folder)
  septet_copy_native_assets(${target} ${folder} "*.zip" "*.version.txt")
endfunction()
function(septet_add_media target folder)
  septet_copy_native_assets(${target} ${folder} "*.wav" "*.png")
endfunction()
