# One static library per source folder (a "module"), so that a folder builds and tests on its own.
# sk_module(<target> <dir> [DEPS ...] [PRIVATE_DEPS ...] [NATIVE_ONLY file ...])
# NATIVE_ONLY names sources of the folder that the browser build leaves out.
# Warnings are errors only where asked (CI and scripts/build): a user's or a packager's compiler may
# warn where ours does not, and that must not stop their build.
function(sk_warnings target)
  # GCC 12 at -O3 sees overlapping copies in `"text" + std::string(...)` that cannot happen
  # (a known false -Wrestrict); the Release tree leaves that one warning out rather than every
  # such line being rewritten.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${SK_WERROR}>:-Werror>
    -Wno-missing-field-initializers
    $<$<AND:$<CONFIG:Release>,$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
endfunction()

function(sk_module target dir)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;NATIVE_ONLY" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
  if(EMSCRIPTEN)
    foreach(f ${M_NATIVE_ONLY})
      list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/src/${dir}/${f}")
    endforeach()
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    sk_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()
