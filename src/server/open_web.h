// `open_web`: opens one of the service's web pages in the system browser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/app.h"
#include "lib/command.h"

namespace hv {

// The page's address: the signed-in server (or, signed out, the built-in default address) followed
// by `path`; nothing when the path is not "/" and a path on that server. Takes the lock briefly.
std::optional<std::string> web_page_address(App& app, std::string_view path);

// Rejects as a window command does: a refusal or an opener failure is answered with a plain text.
extern const Command open_web_command;

}  // namespace hv
