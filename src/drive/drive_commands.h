// The nine case-folder commands. `drive_allow`, `drive_path` and `drive_reveal` answer in the
// dispatcher; the others are tasks that hand their file work to the blocking pool.
#pragma once

#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/call.h"

namespace hv::drive {

void drive_status(App& app, Call call);
void drive_allow(App& app, Call call);
void drive_add(App& app, Call call);
void drive_fingerprint(App& app, Call call);
void drive_path(App& app, Call call);
void drive_text(App& app, Call call);
void drive_read(App& app, Call call);
void drive_write(App& app, Call call);
void drive_reveal(App& app, Call call);

// A blocking job that failed instead of answering: "drive" with the runtime's description.
ApiError join_error(std::string_view description);

}  // namespace hv::drive
