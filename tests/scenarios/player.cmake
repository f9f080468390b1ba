# The player's checks (tools/player, tests/scenarios/player_checks.py), label scenario: every house
# from three seeds at each of three window sizes, the grand tour twice (deterministic, with its
# snapshots and contact sheet in player-tour/first), the window against headless under Xvfb, a soft
# lock and a missing line refused (strategies in player_faults/), and
# in a second tree (build-clang) its tour's trace against the first tree's.
set(player_checks ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/player_checks.py)
set(player_tests)
foreach(size 1024x768 1920x1080 800x480)
  add_test(NAME player_houses_${size}
    COMMAND ${player_checks} houses --binary $<TARGET_FILE:tulagala> --size ${size} --seeds 1 2 3)
  list(APPEND player_tests player_houses_${size})
endforeach()
add_test(NAME player_tour_twice
  COMMAND ${player_checks} tour --binary $<TARGET_FILE:tulagala> --out ${CMAKE_BINARY_DIR}/player-tour)
set_tests_properties(player_tour_twice PROPERTIES PROCESSORS 2)
add_test(NAME player_window
  COMMAND ${player_checks} window --binary $<TARGET_FILE:tulagala>)
add_test(NAME player_faults
  COMMAND ${player_checks} faults --binary $<TARGET_FILE:tulagala>)
list(APPEND player_tests player_tour_twice player_window player_faults)
if(NOT CMAKE_BINARY_DIR STREQUAL "${PROJECT_SOURCE_DIR}/build")
  add_test(NAME player_tour_like_build
    COMMAND ${player_checks} compilers --binary $<TARGET_FILE:tulagala> --out ${CMAKE_BINARY_DIR}/player-tour
      --other ${PROJECT_SOURCE_DIR}/build/player-tour/first)
  list(APPEND player_tests player_tour_like_build)
endif()
# A tour of every house takes a few minutes of wall time on a busy machine at most.
set_tests_properties(${player_tests} PROPERTIES LABELS scenario SKIP_RETURN_CODE 77 TIMEOUT 900
  ENVIRONMENT "EGL_PLATFORM=surfaceless;MESA_SHADER_CACHE_DISABLE=true")
