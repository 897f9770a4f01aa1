// For the desktop tests: with HV_PRINT_TO_FILE set to a path, a window prints to that PDF file
// instead of opening the print dialog, so a test can read the pages it would have printed.
#pragma once

#include <webkit2/webkit2.h>

namespace hv::linux_shell {

// The PDF file prints go to, or null when prints open the print dialog (always, unless the test
// environment asks otherwise).
const char* print_file_target();

// Prints the operation's page into the PDF file without a dialog, in the operation's page setup. The
// file appears under its name only once the print has finished whole; a failed print leaves none.
void print_to_file(WebKitPrintOperation* operation, const char* path);

}  // namespace hv::linux_shell
