# The native tests under the address, leak and undefined-behaviour sanitizers, in a build of their own
# (scripts/sanitize-tests.sh configures, builds and runs it; README.md says how by hand):
#   cmake -S . -B build/sanitize -G Ninja -DHV_SANITIZE=ON
#   cmake --build build/sanitize --target hv_native_tests
# Every library of that build is instrumented, and libstdc++ checks its own preconditions (the value of
# an empty optional or expected, an index past the end), so such a read fails as a report does.
option(HV_SANITIZE "Build with -fsanitize=address,undefined for the native tests' sanitizer run" OFF)
if(HV_SANITIZE)
  if(HV_FUZZ)
    message(FATAL_ERROR "HV_SANITIZE and HV_FUZZ are builds of their own; the fuzz build is sanitized already")
  endif()
  # No vptr check: it needs the type information of the objects it meets, and WebKitGTK and JavaScriptCore
  # are built without RTTI.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # GCC's manual warns that the sanitizers' checks make -Wmaybe-uninitialized report values that are set
  # (in libstdc++'s <regex>, for one); the normal build still holds that warning as an error.
  add_compile_options(-Wno-maybe-uninitialized)
  # -O1 with line tables only, as the sanitizers' manuals advise: reports still name each frame's file
  # and line, and the build takes about half the time of -O2 -g.
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()
