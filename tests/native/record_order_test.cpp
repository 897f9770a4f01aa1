// The records whose members have a fixed order reach the page in that order: the answers as the
// bridge writes them, the events as every window receives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/temp_dir.h"
#include "support/test_app.h"
#include "transfer/resumable_upload.h"
#include "transfer/streamed_answer.h"

namespace hv {
namespace {

// The member names of a JSON object text, in the order the text writes them.
std::vector<std::string> keys_of(const std::string& text) {
  const Json object = Json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// The text the bridge sends for a command's answer; only its value.
std::string answer_text(test::TestApp& t, const std::string& command, Json args) {
  const Reply reply = t.dispatch(command, std::move(args));
  EXPECT_TRUE(reply.ok) << reply.value.dump();
  return Json::parse(encode_reply(reply))["value"].dump();
}

TEST(RecordOrder, TheFourRecordsKeepTheirListedOrder) {
  test::TestApp t;
  test::TempDir dir{"record-order"};
  test::write_file(dir / "case" / "a.txt", "x");
  test::write_file(dir / "outside.pdf", "pdf");
  const std::string root = (dir / "case").string();

  struct Case {
    const char* record;
    std::function<std::string()> text;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"DriveStatus",
       [&] { return answer_text(t, "drive_status", {{"root", root}}); },
       {"online", "writable", "files", "bytes"}},
      {"AddedFile",
       [&] {
         return answer_text(t, "drive_add",
                            {{"root", root}, {"subfolder", "Evidence"}, {"file", (dir / "outside.pdf").string()}});
       },
       {"relativePath", "filename", "size", "sha256", "inPlace"}},
      {"UploadProgress",
       [] { return to_json(UploadProgress{"u1", "sending", 4, 9}).dump(); },
       {"id", "stage", "sent", "total"}},
      {"StreamEvent",
       [] { return stream_event_json("s1", "message", Json{{"z", 1}, {"a", 2}}).dump(); },
       {"id", "event", "data"}},
  };
  for (const auto& c : cases) EXPECT_EQ(keys_of(c.text()), c.keys) << c.record;
}

}  // namespace
}  // namespace hv
