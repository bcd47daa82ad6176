# Precompiled headers for the big libraries and test suites: the standard library (and GoogleTest
# in the suites) is parsed once per target instead of once per source, about a quarter of a
# typical source's compile. nlohmann/json is left out: only a quarter of the sources use it, and
# in the precompiled header it made the others slower to compile than with no header at all.
#
# Only headers that never change are precompiled: a project header here would make every source
# of the target recompile when it changes. Sources still include what they use, and
# -DPARLOR_PRECOMPILED_HEADERS=OFF builds without, which shows a missing include.
option(PARLOR_PRECOMPILED_HEADERS "Precompile the standard and third-party headers of the big targets" ON)

set(PARLOR_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <exception> <filesystem> <functional>
  <map> <memory> <mutex> <optional> <ranges> <set> <sstream> <stdexcept> <string> <string_view>
  <typeindex> <unordered_map> <utility> <variant> <vector>)

# ccache caches a compile that uses a precompiled header only with these sloppiness settings
# (its manual, "Precompiled headers"); any the caller set are kept.
function(parlor_ccache_launcher out ccache)
  set(sloppiness "$ENV{CCACHE_SLOPPINESS}")
  foreach(item pch_defines time_macros)
    if(NOT sloppiness MATCHES "(^|,)${item}(,|$)")
      if(sloppiness)
        string(APPEND sloppiness ",")
      endif()
      string(APPEND sloppiness "${item}")
    endif()
  endforeach()
  if(PARLOR_PRECOMPILED_HEADERS)
    set(${out} ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${sloppiness} ${ccache} PARENT_SCOPE)
  else()
    set(${out} ${ccache} PARENT_SCOPE)
  endif()
endfunction()

# parlor_precompile_headers(TARGET [HEADER...]): the common set above, and the given headers.
function(parlor_precompile_headers target)
  if(NOT PARLOR_PRECOMPILED_HEADERS OR NOT TARGET ${target})
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${PARLOR_PCH_HEADERS} ${ARGN})
  # g++: with -fpch-preprocess, ccache's preprocessor pass names the .gch instead of expanding
  # every header again. clang: a timestamp inside the .pch would make every one a cache miss.
  target_compile_options(${target} PRIVATE
    $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>
    $<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>)
  # With the standard headers precompiled, g++ 12's optimiser warnings are no longer held back
  # inside libstdc++: its own inlined string copies warn (the false positive -Wrestrict already
  # has, gone in g++ 13).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()
