# One interface target carries the language standard, the warnings and the sanitizer switch;
# every target of the project links it.
option(VELDRA_WERROR "Fail the build on any compiler warning (CI turns it on)" OFF)

add_library(veldra_options INTERFACE)
target_compile_features(veldra_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

target_compile_options(veldra_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
target_compile_definitions(veldra_options INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(VELDRA_WERROR)
    target_compile_options(veldra_options INTERFACE -Werror)
endif()

# -O1 as the address sanitizer's makers advise: unoptimized, the instrumented suite runs
# several times slower, too slow for its tests of hundred-megabyte pages; the Debug build's
# library assertions stay on. GCC's flow analysis misreads the instrumented code (std::regex
# "may be used uninitialized"); the optimized builds keep that warning.
if(VELDRA_SANITIZE)
    target_compile_options(veldra_options INTERFACE
        -O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
        -Wno-maybe-uninitialized)
    target_link_options(veldra_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz build (scripts/fuzz.sh): every library instrumented for libFuzzer and the
# sanitizers; the fuzz targets link libFuzzer itself (tests/fuzz).
if(VELDRA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELDRA_FUZZ needs clang: configure with CXX=clang++.")
    endif()
    target_compile_options(veldra_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(veldra_options INTERFACE -fsanitize=address,undefined)
endif()
