# Fuzz targets are built only when asked, in a build of their own with a clang that has libFuzzer:
#   cmake -S . -B build/fuzz -DHV_FUZZ=ON -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19
#   cmake --build build/fuzz --target hv_fuzz_extract_text
# Every library of that build is instrumented for coverage and checked by the address and
# undefined-behaviour sanitizers.
option(HV_FUZZ "Build the libFuzzer targets under fuzz/ (needs clang; see fuzz/README.md)" OFF)
if(HV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HV_FUZZ needs clang (libFuzzer); this build uses ${CMAKE_CXX_COMPILER_ID}")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
