# SPDX-License-Identifier: MIT
# Kana-kanji conversion: a 20-character sentence through Conversion and the Anthy converter,
# against Anthy alone (the floor). Runs with HOME in a scratch folder so it teaches nobody's Anthy.
add_executable(bench_conversion ${CMAKE_CURRENT_LIST_DIR}/conversion_bench.cpp)
target_link_libraries(bench_conversion PRIVATE benchmark::benchmark pelisato_ime pelisato_linkedengines
  PkgConfig::ANTHY)
