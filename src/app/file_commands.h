// `save_text_file` and `save_bytes_file`: the page has shown the save dialog and sends the content whole.
#pragma once

#include "lib/command.h"

namespace hv {

extern const Command save_text_file_command;
extern const Command save_bytes_file_command;

}  // namespace hv
