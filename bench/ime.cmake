# SPDX-License-Identifier: MIT
# The built-in input method: one key through the engine and through the text area (composition
# drawn inline), and the composition writer entering ten characters.
add_executable(bench_ime ${CMAKE_CURRENT_LIST_DIR}/ime_bench.cpp)
target_link_libraries(bench_ime PRIVATE benchmark::benchmark pelisato_widgets pelisato_input pelisato_ime
  pelisato_linkedengines)
