# The browser build (em++ from Debian's emscripten): the same engine and game modules, with the
# libraries the native build finds as Debian packages made here from what the system holds.
# - glm, nlohmann-json, stb: header trees, seen through a folder of links (their CMake configs
#   put -isystem /usr/include in front, which would pull the host's C headers into the wasm build);
# - Bullet (collision and linear math only), libogg and libvorbis (the music's decoder): their
#   Debian source packages, fetched by scripts/web-build into SK_WEB_DEPS_DIR and compiled file by
#   file;
# - GoogleTest: Debian's source tree in /usr/src/googletest;
# - no SQLite: the store on the web is the browser's (host_web), the SQLite store is native only.
# Every translation unit is built without exceptions (one model for all: the code throws none).

set(SK_WEB_DEPS_DIR "" CACHE PATH "Unpacked source packages of bullet, libogg and libvorbis (scripts/web-build fetches them)")
foreach(pkg bullet libogg libvorbis)
  if(NOT EXISTS "${SK_WEB_DEPS_DIR}/${pkg}/.unpacked")
    message(FATAL_ERROR "SK_WEB_DEPS_DIR=${SK_WEB_DEPS_DIR} holds no ${pkg} source (run scripts/web-build)")
  endif()
endforeach()
set(SK_BULLET_SOURCE_DIR "${SK_WEB_DEPS_DIR}/bullet")
if(NOT SK_PREBUILT_CONTENT)
  message(FATAL_ERROR "the web build reads the content a native tree generated: set SK_PREBUILT_CONTENT (scripts/web-build does)")
endif()

add_compile_options(-fno-exceptions)
# libc++ 13 has only the experimental coroutine header (platform/coroutine.h picks it); clang 14
# warns on every coroutine that the experimental names go away in the next LLVM.
add_compile_options(-Wno-deprecated-experimental-coroutine)

set(sk_web_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${sk_web_include}")
foreach(tree glm nlohmann stb)
  if(NOT EXISTS "${sk_web_include}/${tree}")
    file(CREATE_LINK "/usr/include/${tree}" "${sk_web_include}/${tree}" SYMBOLIC)
  endif()
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${sk_web_include}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${sk_web_include}")
add_library(Threads::Threads INTERFACE IMPORTED)

# stb: the native build links Debian's compiled library; here one translation unit of ours holds
# the implementations the engine uses.
add_library(sk_web_stb STATIC "${CMAKE_SOURCE_DIR}/cmake/web/stb_impl.c")
target_include_directories(sk_web_stb SYSTEM PUBLIC "${sk_web_include}/stb")
target_compile_options(sk_web_stb PRIVATE -O2 -w)
add_library(PkgConfig::STB ALIAS sk_web_stb)

# Bullet: the source lists of its own CMake files (the per-file list, not the unity files).
set(sk_bullet_sources "")
foreach(part BulletCollision LinearMath)
  file(STRINGS "${SK_BULLET_SOURCE_DIR}/src/${part}/CMakeLists.txt" lines REGEX "^[ \t]*[A-Za-z0-9_/]+\\.cpp[ \t]*$")
  foreach(line ${lines})
    string(STRIP "${line}" f)
    list(APPEND sk_bullet_sources "${SK_BULLET_SOURCE_DIR}/src/${part}/${f}")
  endforeach()
endforeach()
add_library(sk_web_bullet STATIC ${sk_bullet_sources})
target_include_directories(sk_web_bullet SYSTEM PUBLIC "${SK_BULLET_SOURCE_DIR}/src")
target_compile_options(sk_web_bullet PRIVATE -O2 -w)
add_library(PkgConfig::BULLET ALIAS sk_web_bullet)

# Ogg Vorbis: libogg's two files and libvorbis (the decoder and file reader the game plays the music
# with, the encoder the audio tests make small streams with). libogg's configure would write its
# integer types; they are plain here.
set(sk_ogg "${SK_WEB_DEPS_DIR}/libogg")
set(sk_vorbis "${SK_WEB_DEPS_DIR}/libvorbis")
file(WRITE "${CMAKE_BINARY_DIR}/web-ogg-config/ogg/config_types.h" "#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
")
set(sk_vorbis_files mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0
  mapping0 registry codebook sharedbook lookup bitrate vorbisfile vorbisenc)
list(TRANSFORM sk_vorbis_files PREPEND "${sk_vorbis}/lib/")
list(TRANSFORM sk_vorbis_files APPEND ".c")
add_library(sk_web_vorbis STATIC "${sk_ogg}/src/bitwise.c" "${sk_ogg}/src/framing.c" ${sk_vorbis_files})
target_include_directories(sk_web_vorbis SYSTEM PUBLIC "${CMAKE_BINARY_DIR}/web-ogg-config" "${sk_ogg}/include" "${sk_vorbis}/include")
target_include_directories(sk_web_vorbis PRIVATE "${sk_vorbis}/lib")
target_compile_options(sk_web_vorbis PRIVATE -O2 -w)
add_library(PkgConfig::VORBISFILE ALIAS sk_web_vorbis)
add_library(PkgConfig::VORBISENC ALIAS sk_web_vorbis)

if(SK_BUILD_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Its own CMake files define the GTest:: names the tests link.
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()

# Programs run under Node see the real file system (tests read the checkout's content) and grow
# their memory as they need. They link at -O1: the optimiser's whole-program pass at -O2 and above
# costs about half a minute per test program, while their speed is the compiled code's anyway.
set(SK_WEB_NODE_LINK_OPTIONS -O1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
