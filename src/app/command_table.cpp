#include "app/command_table.h"

#include <algorithm>

#include "drive/drive_commands.h"
#include "app/file_commands.h"
#include "app/window_commands.h"
#include "server/api_commands.h"
#include "server/auth_commands.h"
#include "server/downloads.h"
#include "server/open_web.h"
#include "transfer/multipart_upload.h"
#include "transfer/resumable_upload.h"
#include "transfer/streamed_answer.h"

namespace hv {
namespace {

constexpr Command table[] = {
    {"api_meta", Runs::task, api_meta},
    {"open_web", Runs::task, open_web},
    {"open_case", Runs::dispatcher, open_case},
    {"open_item", Runs::dispatcher, open_item},
    {"drive_add", Runs::task, drive::drive_add},
    {"show_cases", Runs::dispatcher, show_cases},
    {"api_stream", Runs::task, api_stream},
    {"api_upload", Runs::task, api_upload},
    {"drive_path", Runs::dispatcher, drive::drive_path},
    {"drive_text", Runs::task, drive::drive_text},
    {"drive_read", Runs::task, drive::drive_read},
    {"open_prefs", Runs::dispatcher, open_prefs},
    {"api_request", Runs::task, api_request},
    {"drive_allow", Runs::dispatcher, drive::drive_allow},
    {"drive_write", Runs::task, drive::drive_write},
    {"auth_restore", Runs::task, auth_restore},
    {"auth_sign_in", Runs::task, auth_sign_in},
    {"drive_status", Runs::task, drive::drive_status},
    {"drive_reveal", Runs::dispatcher, drive::drive_reveal},
    {"print_window", Runs::dispatcher, print_window},
    {"auth_sign_out", Runs::task, auth_sign_out},
    {"api_save_file", Runs::task, api_save_file},
    {"open_new_case", Runs::dispatcher, open_new_case},
    {"api_multipart", Runs::task, api_multipart},
    {"api_fetch_file", Runs::task, api_fetch_file},
    {"save_text_file", Runs::dispatcher, save_text_file},
    {"save_bytes_file", Runs::dispatcher, save_bytes_file},
    {"drive_fingerprint", Runs::task, drive::drive_fingerprint},
};

}  // namespace

std::span<const Command> command_table() { return table; }

const Command* find_command(std::string_view name) {
  const auto it = std::find_if(std::begin(table), std::end(table), [name](const Command& c) { return c.name == name; });
  return it == std::end(table) ? nullptr : &*it;
}

}  // namespace hv
