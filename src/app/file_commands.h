// `save_text_file` and `save_bytes_file`: the page has shown the save dialog and sends the content whole.
#pragma once

#include "lib/app.h"
#include "lib/call.h"

namespace hv {

void save_text_file(App& app, Call call);
void save_bytes_file(App& app, Call call);

}  // namespace hv
