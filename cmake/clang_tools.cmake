# Formatting and static checks as build targets:
#   format        applies .clang-format to our C++ sources;
#   format-check  fails when any of them differs from it;
#   tidy          runs clang-tidy (.clang-tidy) over src/ with the compile database, in parallel
#                 (HV_TIDY_JOBS at a time; 0: one per core this build may use, as nproc says).
# Format with version 19 (clang 14's cannot read libstdc++'s <expected>, which every command uses).
# Tidy with version 22: it no longer matches its checks over the system headers' code, whose findings are
# never shown anyway, which makes a run over src/ about seven times cheaper than version 19's.
find_program(HV_CLANG_FORMAT NAMES clang-format-19)
find_program(HV_CLANG_TIDY_22 NAMES clang-tidy-22)
find_program(HV_RUN_CLANG_TIDY_22 NAMES run-clang-tidy-22)
set(HV_TIDY_JOBS 0 CACHE STRING "clang-tidy processes at a time (0: one per core this build may use)")

file(GLOB_RECURSE HV_FORMAT_SOURCES CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h"
  "${PROJECT_SOURCE_DIR}/tests/native/*.cpp" "${PROJECT_SOURCE_DIR}/tests/native/*.h"
  "${PROJECT_SOURCE_DIR}/bench/*.cpp" "${PROJECT_SOURCE_DIR}/bench/*.h"
  "${PROJECT_SOURCE_DIR}/fuzz/*.cpp" "${PROJECT_SOURCE_DIR}/tools/*.cpp")

if(HV_CLANG_FORMAT)
  add_custom_target(format
    COMMAND "${HV_CLANG_FORMAT}" --style=file -i ${HV_FORMAT_SOURCES}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" COMMENT "Formatting the C++ sources" VERBATIM)
  add_custom_target(format-check
    COMMAND "${HV_CLANG_FORMAT}" --style=file --dry-run --Werror ${HV_FORMAT_SOURCES}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" COMMENT "Checking the format of the C++ sources" VERBATIM)
endif()

if(HV_CLANG_TIDY_22 AND HV_RUN_CLANG_TIDY_22)
  # Only our own sources (the compile database also holds generated files and the tests).
  # run-clang-tidy's own "one per core" counts every core of the computer, not the ones taskset leaves
  # this run, so the count is nproc's.
  add_custom_target(tidy
    COMMAND sh -c "jobs=${HV_TIDY_JOBS}; [ \"$jobs\" != 0 ] || jobs=`nproc`; exec \"$0\" -p \"$1\" -clang-tidy-binary \"$2\" -quiet -j \"$jobs\" \"$3\""
            "${HV_RUN_CLANG_TIDY_22}" "${CMAKE_BINARY_DIR}" "${HV_CLANG_TIDY_22}" "^${PROJECT_SOURCE_DIR}/src/"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" COMMENT "Running clang-tidy over src/" VERBATIM)
  # The sources include generated headers (the build settings, the embedded assets).
  add_dependencies(tidy hv_app)
endif()
