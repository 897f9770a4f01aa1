// Cutting a server-sent event stream into events as its bytes arrive. A block of lines ends at an
// empty line; lines end in LF, CRLF or CR. Of the lines, only "event: " and "data: " (each with its
// blank) count. Text is decoded as UTF-8 line by line, so a character that two network reads split
// arrives whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "lib/json.h"

namespace hv {

struct StreamEvent {
  std::string event;  // the block's event name; "message" when it names none
  Json data;          // the block's data as JSON when it is a JSON text, else as a JSON string
};

class EventStreamParser {
 public:
  using Sink = std::function<void(StreamEvent)>;

  // `limit`: the most bytes the unfinished block may hold (its data and the line being read).
  EventStreamParser(std::size_t limit, Sink sink);

  // Takes the next bytes of the body and hands every block they complete to the sink, in order.
  // False once the unfinished block has passed the limit; nothing more should be fed then.
  bool feed(std::string_view bytes);

 private:
  void end_line();
  void end_block();

  std::size_t limit_;
  Sink sink_;
  std::string line_;             // the bytes of the line not yet ended
  bool after_cr_ = false;        // the last line ended in CR: a LF straight after it belongs to it
  std::size_t block_lines_ = 0;  // lines of the current block so far
  std::string event_ = "message";
  std::string data_;
};

}  // namespace hv
