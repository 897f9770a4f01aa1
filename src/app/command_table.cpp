/*
 * Gathers the command objects declared by the included headers into one fixed table and finds them
 * by name. The table holds only pointers, so both functions lead callers to the same shared
 * objects. A lookup scans from the start, and an unknown name is an ordinary result that callers
 * must check for.
 */
#include "app/command_table.h"

#include <algorithm>

#include "app/file_commands.h"
#include "app/window_commands.h"
#include "drive/drive_commands.h"
#include "server/api_commands.h"
#include "server/auth_commands.h"
#include "server/downloads.h"
#include "server/open_web.h"
#include "transfer/multipart_upload.h"
#include "transfer/resumable_upload.h"
#include "transfer/streamed_answer.h"

namespace hv {
namespace {

// A command left out of this list can't be found by name, even if its header is included. Of two
// entries with equal names, find_command would return the first.
constexpr const Command* table[] = {
    &api_meta_command,
    &open_web_command,
    &open_case_command,
    &open_item_command,
    &drive::drive_add_command,
    &show_cases_command,
    &api_stream_command,
    &api_upload_command,
    &drive::drive_path_command,
    &drive::drive_text_command,
    &drive::drive_read_command,
    &open_prefs_command,
    &api_request_command,
    &drive::drive_allow_command,
    &drive::drive_write_command,
    &auth_restore_command,
    &auth_sign_in_command,
    &drive::drive_status_command,
    &drive::drive_reveal_command,
    &print_window_command,
    &auth_sign_out_command,
    &api_save_file_command,
    &open_new_case_command,
    &api_multipart_command,
    &api_fetch_file_command,
    &save_text_file_command,
    &save_bytes_file_command,
    &drive::drive_fingerprint_command,
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Command* const> command_table() { return table; }

const Command* find_command(std::string_view name) {
  const auto it =
      std::find_if(std::begin(table), std::end(table), [name](const Command* c) { return c->name == name; });
  return it == std::end(table) ? nullptr : *it;
}

}  // namespace hv
