// The per-process temporary folder: "halvanto-" and the process id, in the system temporary directory.
// It holds files fetched from the service for viewing and is deleted at sign-out and at exit.
#pragma once

#include <filesystem>

namespace hv {

std::filesystem::path app_temp_dir();

// Deletes the folder and everything in it; errors are ignored.
void clear_app_temp_dir();

}  // namespace hv
