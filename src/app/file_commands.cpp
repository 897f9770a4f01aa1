/*
 * Writes content sent by a page to the path it names. Both commands pass their bytes to one shared
 * writer and answer null, or the writer's error as an object. They run inside the dispatcher, so
 * the page has its answer only once the write has ended.
 */
#include "app/file_commands.h"

#include "lib/save_file.h"

namespace hv {
namespace {

Result<Json> write(const std::string& dest, std::span<const std::uint8_t> content) {
  if (const Status written = write_whole_file(dest, content); !written) return fail(written.error());
  return Json(nullptr);
}

constexpr ArgSpec save_text_file_args[] = {{"dest", ArgType::text}, {"text", ArgType::text}};
Result<Json> save_text_file(App&, const Args& args) {
  const std::string& text = args.text("text");
  // The span covers exactly text.size() bytes, so no terminating null is handed on.
  return write(args.text("dest"), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

constexpr ArgSpec save_bytes_file_args[] = {{"dest", ArgType::text}, {"bytes", ArgType::bytes}};
Result<Json> save_bytes_file(App&, const Args& args) { return write(args.text("dest"), args.bytes("bytes")); }

}  // namespace

constexpr Command save_text_file_command{"save_text_file", Runs::dispatcher, Rejects::error_object, save_text_file_args,
                                         save_text_file};
constexpr Command save_bytes_file_command{"save_bytes_file", Runs::dispatcher, Rejects::error_object,
                                          save_bytes_file_args, save_bytes_file};

}  // namespace hv
