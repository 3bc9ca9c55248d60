# SPDX-License-Identifier: MIT
# A key press from the key's Pushed event to the last synthesised key, and the character-option
# menu filled with 62 items and shown.
add_executable(bench_keypress ${CMAKE_CURRENT_LIST_DIR}/keypress_bench.cpp)
target_link_libraries(bench_keypress PRIVATE benchmark::benchmark pelisato_widgets pelisato_input pelisato_core
  pelisato_linkedengines)
