// Feeds the bridge the texts any frame of a web view could post. Reading a message and then its
// command's declared arguments must answer a message or a refusal, never throw or crash, and what is
// accepted must be exactly the shape the dispatcher relies on.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/command_table.h"
#include "lib/args.h"
#include "lib/bridge_message.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "accepted message breaks its shape: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto message = hv::read_bridge_message(text);
  if (!message) {
    if (message.error() != hv::not_a_bridge_message) fail("refused with another text");
    return 0;
  }
  if (!message->args.is_object()) fail("args is not an object");
  // Accepted members are written out again in answers and logs; that must not throw either.
  (void)message->args.dump();
  (void)message->payload.dump();
  if (message->kind != "command") return 0;
  const auto* command = hv::find_command(message->command);
  if (command == nullptr) return 0;
  // Every declared argument is read or refused with a text; nothing escapes as an exception.
  (void)hv::Args::read(command->name, command->args, std::move(message->args), "main");
  return 0;
}
