# Formatting and static checks as build targets:
#   format        applies .clang-format to our C++ sources;
#   format-check  fails when any of them differs from it;
#   tidy          runs clang-tidy (.clang-tidy) over src/ with the compile database, in parallel
#                 (HV_TIDY_JOBS at a time; 0: one per core).
# Version 19 of the tools: clang 14's cannot read libstdc++'s <expected>, which every command uses.
find_program(HV_CLANG_FORMAT NAMES clang-format-19)
find_program(HV_CLANG_TIDY NAMES clang-tidy-19)
find_program(HV_RUN_CLANG_TIDY NAMES run-clang-tidy-19)
set(HV_TIDY_JOBS 0 CACHE STRING "clang-tidy processes at a time (0: one per core)")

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

if(HV_CLANG_TIDY AND HV_RUN_CLANG_TIDY)
  # Only our own sources (the compile database also holds generated files and the tests).
  add_custom_target(tidy
    COMMAND "${HV_RUN_CLANG_TIDY}" -p "${CMAKE_BINARY_DIR}" -clang-tidy-binary "${HV_CLANG_TIDY}" -quiet
            -j "${HV_TIDY_JOBS}" "^${PROJECT_SOURCE_DIR}/src/"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" COMMENT "Running clang-tidy over src/" VERBATIM)
  # The sources include generated headers (the build settings, the embedded assets).
  add_dependencies(tidy hv_app)
endif()
