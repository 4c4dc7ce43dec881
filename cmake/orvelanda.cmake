# The few functions from which every folder's CMakeLists.txt is written.
# Sources are found by looking, so adding a file or a folder edits no list.

# orv_add_subfolders(<parent> [ONLY <name>...])
# Adds each folder of <parent> that has a CMakeLists.txt.
function(orv_add_subfolders parent)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ONLY")
    if(NOT arg_ONLY)
        set(arg_ONLY "*")
    endif()
    foreach(name IN LISTS arg_ONLY)
        file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/${name}/CMakeLists.txt")
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            cmake_path(NORMAL_PATH folder)
            add_subdirectory("${folder}")
        endforeach()
    endforeach()
endfunction()

# The .cpp files below the current folder, but for those whose relative path matches <exclude>.
function(orv_find_sources result exclude)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "*.cpp")
    if(exclude)
        list(FILTER sources EXCLUDE REGEX "${exclude}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# orv_library(<name> [SHARED] [USES <target>...] [PRIVATE <target>...] [EXCLUDE <regex>])
# A library of the current folder's sources. Includes are written from src/, tools/ or the repository's root.
function(orv_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED" "EXCLUDE" "USES;PRIVATE")
    orv_find_sources(sources "${arg_EXCLUDE}")
    if(arg_SHARED)
        add_library(${name} SHARED ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC
        "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools" "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# orv_program(<name> USES <target>... [EXCLUDE <regex>])
# A program of the current folder's sources.
function(orv_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "USES")
    orv_find_sources(sources "${arg_EXCLUDE}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# orv_tests(<folder> USES <target>... [NEEDS <target>...] [EXCLUDE <regex>])
# The GoogleTest program <folder>_tests. NEEDS names what must be built before it can run: data, loaded libraries.
function(orv_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "USES;NEEDS")
    orv_program(${folder}_tests USES ${arg_USES} GTest::gmock GTest::gtest_main EXCLUDE "${arg_EXCLUDE}")
    if(arg_NEEDS)
        add_dependencies(${folder}_tests ${arg_NEEDS})
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_PREFIX "${folder}." PROPERTIES TIMEOUT 900)
endfunction()

# Asset families use every core themselves, so only two run at a time.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS assets=2)

# orv_asset_family(<family> USES <target>... [INPUTS <glob>...] [NEEDS <target>...] [ARGS <argument>...]
#                  [EXCLUDE <regex>])
# The program assets_<family>, and the target data_<family> that runs it whenever the program or one of the INPUTS
# (relative to the repository's root) has changed:  assets_<family> --source <root> --out <data folder> <ARGS>
# The data folder is shared by the presets and made by the release build; a sanitized build only reads it.
function(orv_asset_family family)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "USES;INPUTS;NEEDS;ARGS")
    if(ORV_SANITIZE)
        add_custom_target(data_${family})
        return()
    endif()
    orv_program(assets_${family} USES ${arg_USES} EXCLUDE "${arg_EXCLUDE}")
    set(inputs "")
    if(arg_INPUTS)
        list(TRANSFORM arg_INPUTS PREPEND "${PROJECT_SOURCE_DIR}/")
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    endif()
    set(stamp "${ORV_DATA_DIR}/.built/${family}")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND assets_${family} --source "${PROJECT_SOURCE_DIR}" --out "${ORV_DATA_DIR}" ${arg_ARGS}
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${ORV_DATA_DIR}/.built"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS assets_${family} ${inputs}
        COMMENT "Making the game's data: ${family}"
        JOB_POOL assets VERBATIM)
    add_custom_target(data_${family} DEPENDS "${stamp}")
    if(arg_NEEDS)
        add_dependencies(data_${family} ${arg_NEEDS})
    endif()
    add_dependencies(data data_${family})
endfunction()

# orv_vectorise(<target>)
# For a target that spends its time in loops over pixels.
function(orv_vectorise target)
    if(NOT ORV_SANITIZE)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O3>)
    endif()
endfunction()
