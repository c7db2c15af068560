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

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Every program of a sanitized build carries the sanitizers' defaults; an environment variable still overrides them.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=[a-z,]*address")
    add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    link_libraries(sanitizer_defaults)
endif()
