// The 28 commands that pages may call, by exact name. Each is declared beside its handler.
#pragma once

#include <span>
#include <string_view>

#include "lib/command.h"

namespace hv {

std::span<const Command* const> command_table();
// Exact, case-sensitive match of the whole name; nullptr when the name is not a command.
const Command* find_command(std::string_view name);

}  // namespace hv
