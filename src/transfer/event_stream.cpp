/*
 * Turns body bytes into events however the network cuts them. feed gathers bytes in line_ up to a
 * CR or LF, end_line adds the finished line to event_ or data_, and an empty line makes end_block
 * hand the event to the sink. The unfinished line and block stay in the members between calls; a
 * block whose empty line never comes is not delivered.
 */
#include "transfer/event_stream.h"

#include "lib/utf8.h"
#include "server/service_call.h"

namespace hv {
namespace {

constexpr std::string_view event_field = "event: ";
constexpr std::string_view data_field = "data: ";

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The character of valid UTF-8 that starts at `at`, and its length.
std::pair<char32_t, std::size_t> char_at(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  const char32_t lead = byte(at);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The mask strips the length bits: C3 A9 has length 2, so C3 & 1F gives 3, and (3 << 6) | 29
  // gives E9.
  char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(at + k) & 0x3F);
  return {c, length};
}

// Valid UTF-8 without Unicode white space at either end.
std::string trim_white_space(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size()) {
    const auto [c, length] = char_at(text, first);
    if (!is_white_space(c)) break;
    first += length;
  }
  std::size_t end = text.size();
  while (end > first) {
    // Steps back over continuation bytes to the byte that starts the last character.
    std::size_t start = end - 1;
    while (start > first && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    if (!is_white_space(char_at(text, start).first)) break;
    end = start;
  }
  return std::string(text.substr(first, end - first));
}

}  // namespace

EventStreamParser::EventStreamParser(std::size_t limit, Sink sink) : limit_(limit), sink_(std::move(sink)) {}

bool EventStreamParser::feed(std::string_view bytes) {
  while (!bytes.empty()) {
    if (after_cr_) {
      // A CRLF may be split between two calls; without this flag its LF would count as an empty
      // line and end the block early.
      after_cr_ = false;
      if (bytes.front() == '\n') {
        bytes.remove_prefix(1);
        continue;
      }
    }
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view piece = bytes.substr(0, end);
    // Checked before appending, so an endless line cannot grow the buffer past the limit.
    if (line_.size() + piece.size() + data_.size() > limit_) return false;
    line_.append(piece);
    if (end == std::string_view::npos) break;
    after_cr_ = bytes[end] == '\r';
    bytes.remove_prefix(end + 1);
    end_line();
    // Checked again because joining lines and replacing invalid bytes can lengthen the data.
    if (data_.size() > limit_) return false;
  }
  return true;
}

void EventStreamParser::end_line() {
  if (line_.empty() && block_lines_ > 0) return end_block();
  ++block_lines_;
  const std::string_view line = line_;
  if (line.starts_with(event_field)) {
    event_ = trim_white_space(to_utf8_lossy(line.substr(event_field.size())));
  } else if (line.starts_with(data_field)) {
    if (!data_.empty()) data_ += '\n';
    data_ += to_utf8_lossy(line.substr(data_field.size()));
  }
  line_.clear();
}

void EventStreamParser::end_block() {
  auto parsed = parse_json_text(data_);
  // The data 5 arrives as a number, while hi, which is not JSON, arrives as the string "hi".
  StreamEvent event{std::move(event_), parsed ? std::move(*parsed) : Json(std::move(data_))};
  // The block's state is reset before the sink runs, so the next block starts clean whatever the
  // sink does.
  event_ = "message";
  data_.clear();
  block_lines_ = 0;
  sink_(std::move(event));
}

}  // namespace hv
