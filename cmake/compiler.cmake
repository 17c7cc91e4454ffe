option(PAMPER_SANITIZE "Build with the address and undefined-behaviour sanitizers, float conversions included" OFF)
option(PAMPER_QUICK "Optimise only the engine, which makes the rest compile in half the time" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
include_directories(src)
# SDL defines _REENTRANT for those who use it, and the precompiled header must be built alike.
add_compile_definitions(_GLIBCXX_ASSERTIONS _REENTRANT)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1)

# The time of a frame is spent in the engine, so the rest is optimised only lightly and compiles faster.
if(PAMPER_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -O0)
    add_link_options(${sanitizers})
    set(FAST_CODE -O1 -Wno-maybe-uninitialized)
else()
    add_compile_options(-O1)
    # g++ 12 sees overlapping copies in std::string where there are none.
    set(FAST_CODE -O2 -Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(PAMPER_QUICK)
    set(quick -O0)
endif()
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_compile_options(precompiled PRIVATE ${quick})
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <set> <span> <string> <utility> <variant> <vector> <fmt/core.h>)

function(use_precompiled_headers target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_compile_options(${target} PRIVATE ${quick})
endfunction()
