// Release versions in the "MAJOR.MINOR.PATCH" form with an optional pre-release part, ordered as
// semantic versions (a pre-release comes before its release; build metadata is ignored).
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::update {

struct Version {
  unsigned long major = 0;
  unsigned long minor = 0;
  unsigned long patch = 0;
  std::vector<std::string> prerelease;  // dot-separated identifiers; empty for a release
};

// Nothing when the text is not a version; a leading "v" is allowed.
std::optional<Version> parse_version(std::string_view text);
std::strong_ordering compare(const Version& a, const Version& b);

}  // namespace hv::update
