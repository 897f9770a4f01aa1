#include "app/file_commands.h"

#include "lib/args.h"
#include "lib/save_file.h"

namespace hv {
namespace {

void answer_write(Call& call, const std::string& dest, std::span<const std::uint8_t> content) {
  const Status written = write_whole_file(dest, content);
  if (written) {
    call.answer.resolve(nullptr);
  } else {
    call.answer.reject_error(written.error());
  }
}

}  // namespace

void save_text_file(App&, Call call) {
  const auto dest = args::text(call, "dest");
  if (!dest) return call.answer.reject_text(dest.error());
  const auto text = args::text(call, "text");
  if (!text) return call.answer.reject_text(text.error());
  answer_write(call, *dest, {reinterpret_cast<const std::uint8_t*>(text->data()), text->size()});
}

void save_bytes_file(App&, Call call) {
  const auto dest = args::text(call, "dest");
  if (!dest) return call.answer.reject_text(dest.error());
  const auto bytes = args::bytes(call, "bytes");
  if (!bytes) return call.answer.reject_text(bytes.error());
  answer_write(call, *dest, *bytes);
}

}  // namespace hv
