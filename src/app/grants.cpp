/*
 * Matches window labels against patterns and looks operations up in the configured grants,
 * refusing at the first step that finds nothing.
 */
#include "app/grants.h"

#include <algorithm>

namespace hv {

bool label_matches(std::string_view pattern, std::string_view label) {
  // With "ab-*", both "ab-12" and a bare "ab-" match; a lone "*" leaves an empty prefix, which
  // every label starts with.
  if (pattern.ends_with('*')) return label.starts_with(pattern.substr(0, pattern.size() - 1));
  return pattern == label;
}

bool service_granted(const Capability& capability, std::string_view label, std::string_view area,
                     std::string_view operation) {
  const auto& patterns = capability.window_patterns;
  if (std::none_of(patterns.begin(), patterns.end(), [label](auto p) { return label_matches(p, label); })) return false;
  // Only the first grant naming the area counts.
  const auto grant = std::find_if(capability.grants.begin(), capability.grants.end(),
                                  [area](const Grant& g) { return g.area == area; });
  if (grant == capability.grants.end()) return false;
  return std::find(grant->operations.begin(), grant->operations.end(), operation) != grant->operations.end();
}

}  // namespace hv
