// How long a native test may wait for something that must come, such as a command's answer. A deadline
// is never how long a test takes, only how long it may take before it fails; HV_TEST_SLOW (a number of
// at least 1) stretches it on a slow or loaded machine, as it does the page's tests.
#pragma once

#include <chrono>
#include <cstdlib>

namespace hv::test {

inline std::chrono::milliseconds answer_deadline() {
  const char* setting = std::getenv("HV_TEST_SLOW");
  const double factor = setting ? std::strtod(setting, nullptr) : 1.0;
  return std::chrono::milliseconds(static_cast<long>(15'000 * (factor >= 1.0 ? factor : 1.0)));
}

}  // namespace hv::test
