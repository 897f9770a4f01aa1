// The event-stream parser on its own: how bodies cut into events, whatever pieces they arrive in.
#include "transfer/event_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hv {
namespace {

using json = Json;

struct Seen {
  std::string event;
  json data;
  friend bool operator==(const Seen&, const Seen&) = default;
  friend void PrintTo(const Seen& seen, std::ostream* out) { *out << seen.event << " " << seen.data.dump(); }
};

std::vector<Seen> parse(const std::vector<std::string>& pieces, std::size_t limit = 1 << 20) {
  std::vector<Seen> seen;
  EventStreamParser parser(limit, [&seen](StreamEvent event) { seen.push_back({event.event, event.data}); });
  for (const auto& piece : pieces) EXPECT_TRUE(parser.feed(piece));
  return seen;
}

// Every way of cutting `body` in two gives the same events as the whole body.
std::vector<Seen> parse_split_everywhere(const std::string& body) {
  const std::vector<Seen> whole = parse({body});
  for (std::size_t at = 1; at < body.size(); ++at) {
    EXPECT_EQ(parse({body.substr(0, at), body.substr(at)}), whole) << "cut at " << at;
  }
  return whole;
}

TEST(EventStream, BlocksAndTheirLines) {
  const std::pair<std::string, std::vector<Seen>> cases[] = {
      {"event: status\ndata: {\"step\":1}\n\nevent: answer\ndata: {\"text\":\"Hi\"}\n\n",
       {{"status", {{"step", 1}}}, {"answer", {{"text", "Hi"}}}}},
      {"data: a\ndata: b\n\n", {{"message", "a\nb"}}},
      {"data: \ndata: b\n\n", {{"message", "b"}}},
      {"data: a\ndata: \n\n", {{"message", "a\n"}}},
      {"data:  x\n\n", {{"message", " x"}}},
      {"event:   answer \t\ndata: 1\n\n", {{"answer", 1}}},
      {"event: \xC2\xA0spaced\xE3\x80\x80\ndata: 1\n\n", {{"spaced", 1}}},
      {"event: first\nevent: second\n\n", {{"second", ""}}},
      {"data: word\n\n", {{"message", "word"}}},
      {"data: 42\n\n", {{"message", 42}}},
      {"data: \"42\"\n\n", {{"message", "42"}}},
      {"data: null\n\n", {{"message", nullptr}}},
      {"data:  [1, 2] \n\n", {{"message", json::array({1, 2})}}},
      {"data: 4\ndata: 2\n\n", {{"message", "4\n2"}}},
      {"event:x\ndata:y\n\n", {{"message", ""}}},
      {": a comment\n\n", {{"message", ""}}},
      {"id: 7\nretry: 100\ndata: z\n\n", {{"message", "z"}}},
      {"data: a\n\n\n\n", {{"message", "a"}, {"message", ""}}},
      {"data: a\n\n\ndata: b\n\n", {{"message", "a"}, {"message", "b"}}},
      {"data: a\n\ndata: lost at the end", {{"message", "a"}}},
      {"data: caf\xC3\xA9 \xE2\x82\xAC\n\n", {{"message", "café €"}}},
      {"data: bad \xFF byte\n\n", {{"message", "bad \xEF\xBF\xBD byte"}}},
  };
  for (const auto& [body, events] : cases) EXPECT_EQ(parse_split_everywhere(body), events) << body;
}

TEST(EventStream, LinesEndInLfCrlfOrCr) {
  const std::vector<Seen> two = {{"status", {{"step", 1}}}, {"message", "done"}};
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    const std::string body = "event: status" + end + "data: {\"step\":1}" + end + end + "data: done" + end + end;
    EXPECT_EQ(parse_split_everywhere(body), two) << "ends " << json(end).dump();
  }
  // Mixed, and a data line ended by CR LF LF.
  EXPECT_EQ(parse_split_everywhere("data: a\r\n\ndata: b\n\r\n"),
            (std::vector<Seen>{{"message", "a"}, {"message", "b"}}));
  // A CR right before the next piece's LF is one line end, not two.
  EXPECT_EQ(parse({"data: a\r", "\ndata: b\r", "\n\r", "\n"}), (std::vector<Seen>{{"message", "a\nb"}}));
}

TEST(EventStream, JsonAndCharactersSplitAcrossReads) {
  EXPECT_EQ(parse({"data: 1", "23\n", "\n"}), (std::vector<Seen>{{"message", 123}}));
  // "é" is C3 A9, "€" is E2 82 AC: each cut inside its bytes still arrives whole.
  EXPECT_EQ(parse({"data: caf\xC3", "\xA9 \xE2", "\x82", "\xAC\n\n"}), (std::vector<Seen>{{"message", "café €"}}));
  EXPECT_EQ(parse({"data: {\"t\":\"\xF0\x9F", "\x98\x80\"}\n", "\n"}), (std::vector<Seen>{{"message", {{"t", "😀"}}}}));
}

TEST(EventStream, TheUnfinishedBlockIsBounded) {
  std::vector<Seen> seen;
  EventStreamParser parser(16, [&seen](StreamEvent event) { seen.push_back({event.event, event.data}); });
  EXPECT_TRUE(parser.feed("data: 1234567890\n\n"));  // a line of 16 bytes at most is held
  EXPECT_TRUE(parser.feed(": ignored\n"));
  EXPECT_EQ(seen, (std::vector<Seen>{{"message", 1234567890}}));
  EXPECT_TRUE(parser.feed("data: 01234\n"));
  EXPECT_FALSE(parser.feed("data: 56789ab"));  // the data so far and the line being read pass 16 bytes

  EventStreamParser endless(1024, [](StreamEvent) {});
  const std::string piece(100, 'x');
  int fed = 0;
  while (endless.feed(piece)) ++fed;
  EXPECT_EQ(fed, 10);
}

}  // namespace
}  // namespace hv
