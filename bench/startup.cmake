# SPDX-License-Identifier: MIT
# Start-up: the in-process start-up sequence and key look-up (Google Benchmark), and the pieces
# of the window start-up comparison run by bench/run_startup_comparison.sh: the floor (a Qt
# window of the keyboard's size drawing its 60 Japanese keys and a text box), an empty Qt window
# of that size, and a probe that times any program's first painted frame from outside.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE benchmark::benchmark pelisato_keytables)

add_executable(bench_japanese_window ${CMAKE_CURRENT_LIST_DIR}/startup_japanese.cpp)
target_link_libraries(bench_japanese_window PRIVATE Qt6::Widgets)

add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup_bare.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)

find_package(X11)
if(X11_FOUND)
  add_executable(bench_first_frame ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
  target_link_libraries(bench_first_frame PRIVATE X11::X11)
endif()
