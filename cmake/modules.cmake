# A sanitized build links every module into each of some twenty programs; as shared libraries they are on disk once.
option(PIMLO_SHARED_MODULES "Build the modules as shared libraries" OFF)
set(module_kind STATIC)
if(PIMLO_SHARED_MODULES)
    set(module_kind SHARED)
    add_compile_options(-fPIC) # Everywhere, since a precompiled header serves only files built with the same flags.
endif()

# The headers that nearly every file reads, compiled once.
set(common_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE ${common_headers})

# pimlo_module(<target> <folder> [USES <targets>...] [EXCEPT <regex>])
#
# A library of every source under the folder. Its include path shows only that folder and the modules it uses, so
# an include that reaches up or sideways does not compile.
function(pimlo_module target folder)
    cmake_parse_arguments(arg "" "EXCEPT" "USES" ${ARGN})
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
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
