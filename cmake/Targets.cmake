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
    farhold_precompiled(${target})
endfunction()

# Precompiles cmake/Precompiled.h, and then the HEADERS, for a target. They are named as found on the include path, so
# that what CMake writes to include them reads alike in every checkout.
function(farhold_precompiled target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${target} PRIVATE <Precompiled.h> ${ARGN})
endfunction()

# Uses the headers that the target SOURCE precompiled.
function(farhold_precompiled_from target source)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${target} REUSE_FROM ${source})
endfunction()
