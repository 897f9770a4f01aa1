// The pages' updater service: "check" answers the newer release as {version, notes, date} or null;
// "downloadAndInstall" installs the newer release and answers it, refused when there is none. Both run
// the updater as a task and answer on the main thread, refusals as plain texts.
#pragma once

#include <functional>
#include <string_view>

#include "app/config.h"
#include "lib/app.h"
#include "lib/call.h"

namespace hv {

void updater_service(App& app, const AppConfig& config, std::string_view operation, Answer answer);

}  // namespace hv
