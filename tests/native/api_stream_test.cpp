// `api_stream` against the stand-in service: the request, the events of every window, and how the
// stream ends.
#include <gtest/gtest.h>

#include "service_fixture.h"

namespace hv {
namespace {

using json = Json;
using test::api_error_json;
using test::StreamScript;

// Runs `api_stream` through the command dispatcher and compares two results: the reply to the
// caller, and the events every window got. The shell's event list is not cleared between calls, so
// a test that streams twice sees both runs in it.
class ApiStreamTest : public test::ServiceTest {
 protected:
  // Without a body argument an empty object is sent. Passing nullptr is different: the key is
  // present and holds JSON null.
  Reply stream(std::string id, std::string path, json body = json::object()) {
    return t.dispatch("api_stream", {{"id", std::move(id)}, {"path", std::move(path)}, {"body", std::move(body)}});
  }

  // The "stream" events so far, as {id, event, data}; nothing else is emitted.
  std::vector<json> stream_events() {
    std::vector<json> out;
    for (const auto& emitted : t.shell.events()) {
      // EXPECT, not ASSERT: a stray event is reported, but its payload still joins the list, so
      // the comparison in the test shows it too.
      EXPECT_EQ(emitted.event, "stream");
      out.push_back(emitted.payload);
    }
    return out;
  }
};

json event(std::string_view id, std::string_view name, json data) {
  return {{"id", id}, {"event", name}, {"data", data}};
}

TEST_F(ApiStreamTest, EventsArriveForEveryWindowThenEnd) {
  restore_session();
  // The pieces cut the stream at awkward places: inside the field name `data`, inside a JSON
  // string, before the closing blank line, inside the number 123, and between the two UTF-8 bytes
  // of "é" (C3 A9). Parsing or decoding piece by piece would garble each of these.
  service.set_stream("ask", StreamScript{200,
                                         {"event: status\ndata: {\"step\":\"reading\"}\n\n", "event: answer\nda",
                                          "ta: {\"text\":\"The lease ends in ", "2031.\"}\n", "\n", "data: 1", "23\n\n",
                                          "data: caf\xC3", "\xA9\n\n", "data: left without its end"},
                                         false});
  const Reply reply = stream("ask-1712-1", "/api/v1/streams/ask", {{"question", "When does the lease end?"}});
  ASSERT_TRUE(reply.ok) << reply.value.dump();
  EXPECT_TRUE(reply.value.is_null());
  // Data that parses as JSON arrives parsed, so `123` is a number, while `café` is not JSON and
  // arrives as text. An event without a name is called "message". The last data line has no blank
  // line after it, so it is dropped, and "end" still follows.
  EXPECT_EQ(stream_events(),
            (std::vector<json>{event("ask-1712-1", "status", {{"step", "reading"}}),
                               event("ask-1712-1", "answer", {{"text", "The lease ends in 2031."}}),
                               event("ask-1712-1", "message", 123), event("ask-1712-1", "message", "café"),
                               event("ask-1712-1", "end", nullptr)}));

  const auto seen = service.requests_to("/api/v1/streams/ask");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].accept, "text/event-stream");
  EXPECT_EQ(seen[0].content_type, "application/json");
  EXPECT_EQ(seen[0].authorization, "Bearer " + access_token());
  EXPECT_EQ(json::parse(seen[0].body), (json{{"question", "When does the lease end?"}}));
}

TEST_F(ApiStreamTest, CrlfFramingIsNotAnEmptyAnswer) {
  restore_session();
  // The first CRLF after the data is split: one piece ends in \r and the next starts with \n.
  // Counting those as two line ends would see a blank line too early.
  service.set_stream(
      "read",
      StreamScript{200, {"event: caption\r\ndata: {\"court\":\"Example\"}\r", "\n\r\n", ": ping\r\n\r\n"}, false});
  ASSERT_TRUE(stream("read-1", "/api/v1/streams/read", nullptr).ok);
  // The block that holds just the `: ping` comment still gives an event, a "message" with empty
  // text.
  EXPECT_EQ(stream_events(), (std::vector<json>{event("read-1", "caption", {{"court", "Example"}}),
                                                event("read-1", "message", ""), event("read-1", "end", nullptr)}));
  EXPECT_EQ(service.requests_to("/api/v1/streams/read").at(0).body, "null");
}

TEST_F(ApiStreamTest, AnErrorAnswerGivesOneErrorEventAndNoEnd) {
  restore_session();
  service.set_stream("broken",
                     StreamScript{500, {R"({"error":{"code":"internal","message":"The assistant is down."}})"}, false});
  // The reply carries status, code and message; the event for the windows carries the message
  // alone, under "error".
  EXPECT_EQ(stream("ask-2", "/api/v1/streams/broken").value, api_error_json(500, "internal", "The assistant is down."));
  EXPECT_EQ(stream_events(), (std::vector<json>{event("ask-2", "error", {{"error", "The assistant is down."}})}));

  // A refused token is an answer like any other: no second attempt.
  service.expire_access_tokens();
  EXPECT_EQ(stream("ask-3", "/api/v1/streams/broken").value,
            api_error_json(401, "unauthorized", "The access token is not valid."));
  // Only the last event is compared, because the list still holds the error of "ask-2".
  EXPECT_EQ(stream_events().back(), event("ask-3", "error", {{"error", "The access token is not valid."}}));
  // One request for the 500 and one for the 401. A retry with a fresh token would make it three.
  EXPECT_EQ(service.count("/api/v1/streams/broken"), 2u);
}

TEST_F(ApiStreamTest, ABrokenBodyKeepsItsEventsButHasNoEnd) {
  restore_session();
  // The final `true` makes the body break off after its pieces. By then "data: 1" has its blank
  // line and is an event, while "data: 2" has none and is lost.
  service.set_stream("cut", StreamScript{200, {"data: 1\n\n", "data: 2\n"}, true});
  const Reply reply = stream("ask-4", "/api/v1/streams/cut");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value["code"], "network");
  // Only the start is compared, since the rest is the transport's own wording.
  EXPECT_TRUE(reply.value["message"].get<std::string>().starts_with("Can't reach Brivan QOR: ")) << reply.value;
  EXPECT_EQ(stream_events(), (std::vector<json>{event("ask-4", "message", 1)}));
}

TEST_F(ApiStreamTest, AnEventThatNeverEndsIsRefused) {
  restore_session();
  // 17 MiB of one data line, sent in pieces of 1 MiB.
  StreamScript endless{200, {"data: "}, false};
  // With the 6 bytes of "data: " this makes 17,825,798 bytes without a line end, past the limit of
  // 16,777,216. The limit has to act while the event is still incomplete.
  for (int i = 0; i < 17; ++i) endless.pieces.push_back(std::string(1 << 20, 'x'));
  service.set_stream("endless", endless);
  EXPECT_EQ(stream("ask-5", "/api/v1/streams/endless").value,
            api_error_json(0, "bad_response", "An event of the streamed answer is larger than 16 MiB."));
  EXPECT_TRUE(stream_events().empty());
}

TEST_F(ApiStreamTest, RefusalsBeforeAnyEvent) {
  // This has to run before `restore_session`, since the path is a valid one and only the missing
  // session can refuse it.
  EXPECT_EQ(stream("ask-6", "/api/v1/streams/ask").value, api_error_json(401, "signed_out", "Signed out."));
  restore_session();
  EXPECT_EQ(stream("ask-7", "/api/v2/streams/ask").value,
            api_error_json(0, "bad_path", "Only Desktop API paths are allowed."));
  // A connection that fails before any answer gives only the reply. An HTTP error answer, by
  // contrast, also emits an "error" event.
  t.http.fail_requests("/api/v1/streams/", "Connection refused");
  EXPECT_EQ(stream("ask-8", "/api/v1/streams/ask").value,
            api_error_json(0, "network", "Can't reach Brivan QOR: Connection refused"));
  EXPECT_TRUE(stream_events().empty());
  // Dispatched directly because the helper fills in a body every time. Unreadable arguments are
  // answered with a plain string, not an error object.
  EXPECT_EQ(t.dispatch("api_stream", {{"id", "ask-9"}, {"path", "/api/v1/streams/ask"}}).value,
            "invalid args `body` for command `api_stream`: command api_stream missing required key body");
}

}  // namespace
}  // namespace hv
