# Adds every .cpp file below the FOLDERS to a target, less those whose path matches EXCEPT.
function(farhold_sources target)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()
    target_sources(${target} PRIVATE ${sources})
endfunction()

# The names of the folders directly inside `parent`.
function(farhold_subfolders result parent)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${parent} ${parent}/*)
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${result} ${entries} PARENT_SCOPE)
endfunction()

# For code that every test spends its time in: optimised a little even in the quick build.
function(farhold_hot target)
    if(NOT FARHOLD_OPTIMISE)
        target_compile_options(${target} PRIVATE -O1)
    endif()
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()
