# A sanitized build links every module into each of some twenty programs; as shared libraries they are on disk once.
option(PIMLO_SHARED_MODULES "Build the modules as shared libraries" OFF)
set(module_kind STATIC)
if(PIMLO_SHARED_MODULES)
    set(module_kind SHARED)
    add_compile_options(-fPIC) # Everywhere, since a precompiled header serves only files built with the same flags.
endif()

# Compiled for size (below), glm would call out to add two vectors; every file sees it the same way.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_compile_definitions(GLM_FORCE_INLINE)
endif()

# The headers that nearly every file reads, compiled once.
set(common_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE ${common_headers})

# All of the game's code stays mapped for the whole run, and nearly every page of it that a run touches stays in
# memory. Its own logic takes well under a millisecond a frame, so a release build compiles it for size, at half the
# size; what draws and moves things each frame, and what reads the content (`FAST`), keep full speed. A precompiled
# header serves only files built for the same size, hence one for each.
set(small_code "")
set(small_header precompiled)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(small_code -Os)
    set(small_header precompiled_small)
    add_library(precompiled_small OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(precompiled_small PUBLIC fmt::fmt glm::glm)
    target_compile_options(precompiled_small PRIVATE ${small_code})
    target_precompile_headers(precompiled_small PRIVATE ${common_headers})
endif()

# small_code(<target> [FAST <paths>...]): compiles the target for size in a release build, but for the sources at or
# under the given paths, which build as an object library of their own with the target's includes and definitions.
function(small_code target)
    cmake_parse_arguments(arg "" "" "FAST" ${ARGN})
    target_compile_options(${target} PRIVATE ${small_code})
    target_precompile_headers(${target} REUSE_FROM ${small_header})
    if(NOT small_code OR NOT arg_FAST)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(fast "")
    foreach(folder IN LISTS arg_FAST)
        set(within ${sources})
        list(FILTER within INCLUDE REGEX "/${folder}(/|$)")
        list(APPEND fast ${within})
    endforeach()
    list(REMOVE_ITEM sources ${fast})
    set_property(TARGET ${target} PROPERTY SOURCES ${sources})
    add_library(${target}_fast OBJECT ${fast})
    target_include_directories(${target}_fast PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target}_fast PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_link_libraries(${target}_fast PRIVATE $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
    target_precompile_headers(${target}_fast REUSE_FROM precompiled)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_fast>)
endfunction()

# pimlo_module(<target> <folder> [USES <targets>...] [EXCEPT <regex>] [FAST <paths>...])
#
# A library of every source under the folder. Its include path shows only that folder and the modules it uses, so
# an include that reaches up or sideways does not compile. It is compiled for size but for the FAST paths.
function(pimlo_module target folder)
    cmake_parse_arguments(arg "" "EXCEPT" "USES;FAST" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${target} ${module_kind} ${sources})
    set_property(GLOBAL APPEND PROPERTY pimlo_modules ${target})

    set(view ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH above)
    file(MAKE_DIRECTORY ${view}/${above})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})

    target_link_libraries(${target} PUBLIC ${arg_USES})
    small_code(${target} FAST ${arg_FAST})
endfunction()
