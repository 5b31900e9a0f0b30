# What keeps a clean build and the suite inside CI's time on a two-core machine: the libraries'
# headers are parsed once per target (precompiled), the tests compile in a few large units at -O0
# (they only call into the optimised engine and game), and under the sanitizers the engine and
# the game run at -O1, which halves the time the sanitized suite spends playing.

# The heavy headers every engine and game file pulls in.
set(VM_LIBRARY_HEADERS
    <SDL.h> <SDL_image.h> <SDL_mixer.h> <SDL_ttf.h> <box2d/box2d.h> <sqlite3.h>
    <algorithm> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <unordered_set> <utility> <vector>)

# vm_precompile(<target> [REUSE <target with the same flags>])
function(vm_precompile target)
  cmake_parse_arguments(PC "" "REUSE" "" ${ARGN})
  if(PC_REUSE)
    target_precompile_headers(${target} REUSE_FROM ${PC_REUSE})
  else()
    target_precompile_headers(${target} PRIVATE ${VM_LIBRARY_HEADERS})
  endif()
endfunction()

# The engine and game code the sanitized suite runs: optimised lightly, so it plays at half the cost.
function(vm_sanitized_speed target)
  if(VM_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()
