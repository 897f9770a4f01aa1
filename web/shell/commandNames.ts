import type { CommandName } from "./bridge";

// The names of the native commands at run time, for comparing the page's
// command map with the native command table. The object is held by the
// compiler to exactly the names of `Commands`: one missing or one too many
// does not build.
const named = {
  api_meta: true,
  api_request: true,
  api_fetch_file: true,
  api_save_file: true,
  api_stream: true,
  api_upload: true,
  api_multipart: true,
  auth_restore: true,
  auth_sign_in: true,
  auth_sign_out: true,
  open_web: true,
  open_case: true,
  open_item: true,
  open_prefs: true,
  open_new_case: true,
  show_cases: true,
  print_window: true,
  save_text_file: true,
  save_bytes_file: true,
  drive_status: true,
  drive_allow: true,
  drive_add: true,
  drive_fingerprint: true,
  drive_path: true,
  drive_text: true,
  drive_read: true,
  drive_write: true,
  drive_reveal: true,
} satisfies Record<CommandName, true>;

export const commandNames = Object.keys(named) as CommandName[];
