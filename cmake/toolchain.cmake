# Compiler, linker and output settings shared by every target.

option(ORV_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
option(ORV_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ORV_FUZZ "Instrument the code for libFuzzer and build the fuzz targets (clang only)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
cmake_path(SET ORV_DATA_DIR NORMALIZE "${CMAKE_BINARY_DIR}/../data")

# A game is a function of its seeds, so floating-point results must not depend on the optimiser.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string's own operator+.
    add_compile_options(-Wno-restrict)
endif()
if(ORV_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(ORV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ORV_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(ORV_CCACHE ccache)
if(ORV_CCACHE)
    # The base folder lets several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${ORV_CCACHE}")
endif()

include(CheckLinkerFlag)
foreach(linker IN ITEMS mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" ORV_HAS_${linker})
    if(ORV_HAS_${linker})
        add_link_options("-fuse-ld=${linker}")
        break()
    endif()
endforeach()
