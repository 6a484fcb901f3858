set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(QUORVANT_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")

# Prices and damage must come out the same on every machine, so no fused multiply-add.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# GCC 12 reports overlaps inside std::string's own concatenation that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
if(QUORVANT_SANITIZE)
    add_compile_options(-fsanitize=${QUORVANT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORVANT_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

set(QUORVANT_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <list> <map> <memory> <mutex>
    <optional> <span> <string> <string_view> <unordered_map> <variant> <vector> <any>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# Holds the precompiled header that the other targets share.
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common OBJECT ${PROJECT_BINARY_DIR}/common.cpp)
target_precompile_headers(common PRIVATE ${QUORVANT_COMMON_HEADERS})

function(quorvant_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/preload/")  # libraries of their own, loaded into a program under test
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of every source in FOLDERS. Programs' main.cpp files stay out.
function(quorvant_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    quorvant_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources} ${PROJECT_BINARY_DIR}/common.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PkgConfig::Common)
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# A program of SOURCES and every source in FOLDERS, with the assets made ready beside it.
function(quorvant_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;FOLDERS;LINKS" ${ARGN})
    if(ARG_FOLDERS)
        quorvant_sources(sources ${ARG_FOLDERS})
    endif()
    add_executable(${name} ${ARG_SOURCES} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    add_dependencies(${name} assets)
endfunction()
