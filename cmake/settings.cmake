set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that leave the other members at their defaults are the house style.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# A replay must not depend on whether the processor fuses multiplies and adds.
add_compile_options(-ffp-contract=off)
# Some libraries ask for it, and a precompiled header serves only files built with the same flags.
add_compile_options(-pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT) # A vector that nobody sets is zero.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict) # GCC 12 raises it inside std::string's own operators.
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# The game's code stays mapped for the whole run, and every page of it that a start touches stays in memory: a release
# build leaves out what nothing calls, and packs the relocations that the program applies to itself as it starts, a
# tenth of their size. mold 1.10 packs them without asking for the C library that reads them, which the loader
# refuses, so such a build links with the system's linker.
include(CheckLinkerFlag)
set(lean_compile_options "")
set(lean_link_options "")
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(lean_compile_options -ffunction-sections -fdata-sections)
    set(lean_link_options LINKER:--gc-sections)
    check_linker_flag(CXX "-fuse-ld=bfd;LINKER:-z,pack-relative-relocs" PIMLO_PACKED_RELOCATIONS)
endif()
find_program(MOLD mold)
set(usual_linker "")
if(MOLD)
    set(usual_linker -fuse-ld=mold)
endif()
if(PIMLO_PACKED_RELOCATIONS)
    list(APPEND lean_link_options -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
else()
    list(APPEND lean_link_options ${usual_linker})
endif()
# Of the game's code, what its starts run at all is laid out together ahead of the rest (cmake/code_order.txt, made by
# tools/code_order/run.sh), so that the pages of what they never run are never touched and stay out of memory. The
# script is the system linker's; the list's hash names it, so that a new list links again.
if(PIMLO_PACKED_RELOCATIONS)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/code_order.txt)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/code_order.txt code_order REGEX "^\\.text")
    list(TRANSFORM code_order PREPEND "    *(")
    list(TRANSFORM code_order APPEND ")")
    string(JOIN "\n" code_order ${code_order})
    set(code_order "SECTIONS\n{\n  .text.often :\n  {\n${code_order}\n  }\n}\nINSERT BEFORE .text;\n")
    string(SHA1 hash "${code_order}")
    file(GLOB old_scripts ${PROJECT_BINARY_DIR}/code_order.*.ld)
    list(REMOVE_ITEM old_scripts ${PROJECT_BINARY_DIR}/code_order.${hash}.ld)
    if(old_scripts)
        file(REMOVE ${old_scripts})
    endif()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/code_order.${hash}.ld CONTENT "${code_order}" @ONLY)
    list(APPEND lean_link_options LINKER:-T,${PROJECT_BINARY_DIR}/code_order.${hash}.ld)
    # And within each kind of section, by name: the names of the types, read wherever a type is registered or looked
    # up, lie together, and so do the tables and strings of each family of functions.
    list(APPEND lean_link_options LINKER:--sort-section=name)
endif()
add_compile_options(${lean_compile_options})
add_link_options(${lean_link_options})

# Every program of a sanitized build carries the sanitizers' defaults; an environment variable still overrides them.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=[a-z,]*address")
    add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    link_libraries(sanitizer_defaults)
endif()
