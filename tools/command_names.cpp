// Prints the names of the native command table, one a line, in the table's order: what a test of the
// page compares with the commands the page declares.
#include <cstdio>

#include "app/command_table.h"

int main() {
  for (const hv::Command* command : hv::command_table()) {
    std::fwrite(command->name.data(), 1, command->name.size(), stdout);
    std::fputc('\n', stdout);
  }
  return 0;
}
