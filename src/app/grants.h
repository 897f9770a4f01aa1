// Whether a page may call a shell service: decided by its window's label and the configured grants.
#pragma once

#include <string_view>

#include "app/config.h"

namespace hv {

// A pattern matches the whole label; a "*" at its end matches any rest.
bool label_matches(std::string_view pattern, std::string_view label);

// True when the window's label matches one of the capability's patterns and the area grants the operation.
bool service_granted(const Capability& capability, std::string_view label, std::string_view area,
                     std::string_view operation);

}  // namespace hv
