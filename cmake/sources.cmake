# Adds every .cpp file in and below the given folders (the current one by default) to a target.
#
# With BRISEL_UNITY the files of each directory form one translation unit, which makes a cold build several times
# faster. File-local names must therefore differ within a directory.
function(brisel_add_sources target)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    foreach(folder IN LISTS folders)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()

    if(NOT BRISEL_UNITY)
        target_sources(${target} PRIVATE ${sources})
        return()
    endif()

    foreach(source IN LISTS sources)
        file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
        cmake_path(GET path PARENT_PATH directory)
        string(REPLACE "/" "_" unit ${directory})
        list(APPEND units ${unit})
        string(APPEND text_${unit} "#include \"${path}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        set(file ${CMAKE_BINARY_DIR}/units/${unit}.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "${text_${unit}}")
        target_sources(${target} PRIVATE ${file})
    endforeach()
    target_compile_options(${target} PRIVATE -iquote${CMAKE_SOURCE_DIR} -Wno-subobject-linkage)
endfunction()

# Headers from outside the project that nearly every file needs.
set(BRISEL_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
