# SPDX-License-Identifier: MIT
# Editing in a long line, beside a plain QPlainTextEdit doing the minimum: a key press, a commit
# of 18 characters recorded into the history, and the caption of a 10,000-character text.
add_executable(bench_edit ${CMAKE_CURRENT_LIST_DIR}/edit_bench.cpp)
target_link_libraries(bench_edit PRIVATE benchmark::benchmark pelisato_app pelisato_edit
  pelisato_linkedengines)
