option(FARHOLD_OPTIMISE "Optimise everything and leave out library assertions" OFF)
option(FARHOLD_SANITIZE "Build with ASan and UBSan" OFF)
option(FARHOLD_THREAD_SANITIZE "Build with ThreadSanitizer, for the code that several threads share" OFF)
option(FARHOLD_FUZZ "Also build the fuzz harnesses, with coverage for the fuzzer; needs FARHOLD_SANITIZE" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Programs, libraries and content share one folder and find each other relative to it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Compiles through ccache, with paths taken relative to the checkout, so that several checkouts of one machine share
# the cache.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile ${CMAKE_SOURCE_DIR})

# The objects name the checkout's files relative to it, so that one from the cache is the same whichever checkout
# compiled it.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -fdebug-compilation-dir=.)

# The game's arithmetic wraps and is single precision.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -fwrapv -ffp-contract=off
                    -fPIC -fvisibility-inlines-hidden -gline-tables-only "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 calls a function it has deprecated itself, in stable_sort and inplace_merge.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

if(FARHOLD_OPTIMISE)
    add_compile_options(-O2 -DNDEBUG -fno-semantic-interposition)
else()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(FARHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    if(FARHOLD_FUZZ)
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
elseif(FARHOLD_THREAD_SANITIZE)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
else()
    add_link_options(-Wl,--no-undefined)
endif()
