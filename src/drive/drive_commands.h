// The nine case-folder commands. `drive_allow`, `drive_path` and `drive_reveal` answer in the
// dispatcher; the others are tasks that hand their file work to the blocking pool.
#pragma once

#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/command.h"

namespace hv::drive {

extern const Command drive_status_command;
extern const Command drive_allow_command;
extern const Command drive_add_command;
extern const Command drive_fingerprint_command;
extern const Command drive_path_command;
extern const Command drive_text_command;
extern const Command drive_read_command;
extern const Command drive_write_command;
extern const Command drive_reveal_command;

// A blocking job that failed instead of answering: "drive" with the runtime's description.
ApiError join_error(std::string_view description);

}  // namespace hv::drive
