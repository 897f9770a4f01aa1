// The dialog services: open and save (the GTK file chooser) and the message dialog. Each answers once,
// when the user closes the dialog: open gives a path, a list of paths (multiple) or null; save a path
// or null; message null.
//
// HV_DIALOG_ANSWERS names a JSON file that answers instead of the user: {"open": ..., "save": ...,
// "message": ...}, read at every call, with each request appended to the same path + ".requests" as a
// line of JSON. The desktop tests use it, since no test can click a native dialog.
#pragma once

#include <string_view>

#include "lib/args.h"
#include "lib/call.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

// Every dialog takes the same optional members: texts `title`, `defaultPath`, `message` and `kind`
// ("info", "warning" or "error"), booleans `multiple` and `directory`, and `filters`, a list of
// {name, extensions}.
inline constexpr ArgSpec dialog_args[] = {
    {"title", ArgType::text_or_null},       {"defaultPath", ArgType::text_or_null},
    {"multiple", ArgType::boolean_or_null}, {"directory", ArgType::boolean_or_null},
    {"filters", ArgType::any_or_null},      {"message", ArgType::text_or_null},
    {"kind", ArgType::text_or_null}};
inline constexpr std::string_view dialog_needs =
    "texts or null `title`, `defaultPath`, `message` and `kind`, and booleans or null `multiple` and `directory`";

void open_dialog(NativeWindow& window, const Args& args, Answer answer);
void save_dialog(NativeWindow& window, const Args& args, Answer answer);
void message_dialog(NativeWindow& window, const Args& args, Answer answer);

}  // namespace hv::linux_shell
