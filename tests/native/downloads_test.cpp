// `api_fetch_file` and `api_save_file`, and the per-process temporary folder they write into.
#include "server/downloads.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "lib/form_urlencoded.h"
#include "server/temp_folder.h"
#include "service_fixture.h"
#include "support/temp_dir.h"
#include "support/waiting_calls.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using test::api_error_json;

// Builds a path whose answer carries `body` back with status 200. Both values are form-encoded,
// since a type such as "text/plain;charset=utf-8" has characters with a meaning in a query.
// Without a type, the parameter is left out altogether.
std::string file_path(std::string_view body, std::optional<std::string_view> type) {
  std::string path = "/api/v1/answer/200?body=" + form_encode(body);
  if (type) path += "&type=" + form_encode(*type);
  return path;
}

// A file that can't be opened reads as empty text, so tests that care about absence ask fs::exists
// instead.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary folder belongs to the process and not to one test, so it is cleared on both sides
// of each test. Otherwise a folder left by one test would break the checks that expect none.
class DownloadsTest : public test::ServiceTest {
 protected:
  void SetUp() override { clear_app_temp_dir(); }
  void TearDown() override {
    clear_app_temp_dir();
    std::error_code ec;
    // Clearing leaves alone whatever isn't the app's own folder, so such an entry is removed here.
    // remove() takes away a link and not its target, and the error code keeps an absent folder
    // from throwing.
    fs::remove(app_temp_dir(), ec);  // a link or a file that a test put there
  }
};

TEST_F(DownloadsTest, FetchedFilesAreNamedByTheirContentType) {
  restore_session();
  // Parameters after the semicolon and blanks around the type are ignored, but the type itself
  // must match exactly: "IMAGE/PNG" and "image/jpg" are not in the known set and end up as "bin".
  const std::pair<std::optional<std::string_view>, std::string_view> cases[] = {
      {"image/png", "png"},
      {"image/png ; charset=binary", "png"},
      {"IMAGE/PNG", "bin"},
      {"image/jpg", "bin"},
      {"image/jpeg", "jpg"},
      {"text/html", "bin"},
      {"text/plain;charset=utf-8", "txt"},
      {"application/pdf", "pdf"},
      {"audio/x-m4a", "m4a"},
      {"video/quicktime", "mov"},
  };
  // Sixteen characters of letters, digits, '-' and '_' and then the extension, which is the
  // captured group. Nothing from the requested path may appear in the name.
  const std::regex name(R"([A-Za-z0-9_-]{16}\.([a-z0-9]+))");
  for (const auto& [type, extension] : cases) {
    const Reply reply = t.dispatch("api_fetch_file", {{"path", file_path("content of the file", type)}});
    ASSERT_TRUE(reply.ok) << reply.value.dump();
    const fs::path file = reply.value.get<std::string>();
    EXPECT_EQ(file.parent_path(), app_temp_dir());
    std::smatch parts;
    const std::string filename = file.filename().string();
    ASSERT_TRUE(std::regex_match(filename, parts, name)) << filename;
    EXPECT_EQ(parts[1].str(), extension) << type.value_or("(none)");
    EXPECT_EQ(read(file), "content of the file");
  }
  struct stat info{};
  ASSERT_EQ(::stat(app_temp_dir().c_str(), &info), 0);
  // Only the owner may list or enter the folder.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(Downloads, HeaderBytesOutsideVisibleAsciiAndNoHeaderGiveBin) {
  // One byte outside the visible range spoils the whole header, even after a type that is known.
  // Tabs around the type are the exception and are trimmed, as the gif case shows.
  EXPECT_EQ(extension_for("image/png\x80"), "bin");
  EXPECT_EQ(extension_for("image/png\x01"), "bin");
  EXPECT_EQ(extension_for("\timage/gif\t;x"), "gif");
  EXPECT_EQ(extension_for(""), "bin");
  EXPECT_EQ(extension_for(std::nullopt), "bin");
}

// The name doesn't depend on the path, so a second download can't replace a file that the first
// caller may still be using.
TEST_F(DownloadsTest, TwoDownloadsOfOnePathAreTwoFiles) {
  restore_session();
  const std::string path = file_path("same", "image/gif");
  const Reply first = t.dispatch("api_fetch_file", {{"path", path}});
  const Reply second = t.dispatch("api_fetch_file", {{"path", path}});
  EXPECT_NE(first.value, second.value);
  EXPECT_TRUE(fs::exists(first.value.get<std::string>()));
  EXPECT_TRUE(fs::exists(second.value.get<std::string>()));
}

TEST_F(DownloadsTest, FetchRetriesAfterA401AndSaveDoesNot) {
  restore_session();
  // The session still holds a token that the service no longer accepts, so the next call is
  // answered with 401 and has to refresh.
  service.expire_access_tokens();
  EXPECT_TRUE(t.dispatch("api_fetch_file", {{"path", file_path("x", "image/png")}}).ok);
  EXPECT_EQ(service.count("/api/v1/auth/refresh"), 2u);

  service.expire_access_tokens();
  const test::TempDir folder("save");
  const fs::path dest = folder / "report.csv";
  EXPECT_EQ(t.dispatch("api_save_file", {{"path", file_path("x", std::nullopt)}, {"dest", dest.string()}}).value,
            api_error_json(401, "unauthorized", "The access token is not valid."));
  // An unchanged count proves that the save tried no refresh, and the absent file that the body of
  // the 401 wasn't saved as if it were the report.
  EXPECT_EQ(service.count("/api/v1/auth/refresh"), 2u);
  EXPECT_FALSE(fs::exists(dest));
}

TEST_F(DownloadsTest, SaveWritesTheWholeAnswer) {
  restore_session();
  const test::TempDir folder("save");
  const fs::path dest = folder / "brief.docx";
  {
    // One byte longer than the new content, so a write that didn't shorten the file would leave a
    // last letter behind. The inner block closes the stream before the download starts.
    std::ofstream(dest) << "the old file";
  }
  // The reply is the number of bytes written: "new content" has 11.
  EXPECT_EQ(t.dispatch("api_save_file",
                       {{"path", file_path("new content", "application/octet-stream")}, {"dest", dest.string()}})
                .value,
            11);
  EXPECT_EQ(read(dest), "new content");

  // A failed download leaves what was there.
  EXPECT_EQ(t.dispatch("api_save_file", {{"path", "/api/v1/answer/404?body="}, {"dest", dest.string()}}).value,
            api_error_json(404, "http", "The server answered 404."));
  // From here the body breaks off while it is being read. The old file must survive that as well,
  // so the destination can't be emptied before the whole answer has arrived.
  t.http.fail_bodies("/api/v1/answer", "Operation timed out after 120000 milliseconds with 5 bytes received");
  EXPECT_EQ(
      t.dispatch("api_save_file", {{"path", file_path("other", std::nullopt)}, {"dest", dest.string()}}).value,
      api_error_json(0, "network",
                     "Can't reach Brivan QOR: Operation timed out after 120000 milliseconds with 5 bytes received"));
  EXPECT_EQ(read(dest), "new content");
  // The next save has to get its answer in full, or it would report the network and not the
  // missing folder.
  t.http.heal();

  EXPECT_EQ(t.dispatch("api_save_file", {{"path", file_path("x", std::nullopt)}, {"dest", "/nonexistent-folder/x.pdf"}})
                .value,
            api_error_json(0, "file", "No such file or directory"));
  // The path is checked against the Desktop API prefix, and a path of another version is refused
  // with its own code.
  EXPECT_EQ(t.dispatch("api_save_file", {{"path", "/api/v2/x"}, {"dest", dest.string()}}).value,
            api_error_json(0, "bad_path", "Only Desktop API paths are allowed."));

  // A pipe is refused as a save dialog's write refuses it, without waiting for a reader.
  test::UnreadPipe pipe(folder / "feed.docx");
  // The deadline turns a save that hangs on the pipe into a failed assertion, where a plain
  // dispatch would block the test.
  const auto to_pipe = test::answer_before_deadline(
      t.app, "api_save_file", {{"path", file_path("x", std::nullopt)}, {"dest", pipe.path().string()}}, pipe);
  ASSERT_TRUE(to_pipe);
  EXPECT_EQ(to_pipe->value, api_error_json(0, "file", "That isn't a file."));
  EXPECT_TRUE(pipe.intact());
}

TEST_F(DownloadsTest, SaveWithoutReplaceLeavesAFileOfThatNameAlone) {
  restore_session();
  const test::TempDir folder("save");
  const fs::path dest = folder / "Case - part 1 of 2.zip";
  const fs::path fresh = folder / "Case - part 2 of 2.zip";
  {
    std::ofstream(dest) << "the old part";
  }
  // Without this argument a save replaces the file, as the test above does. With false, an
  // existing name is refused with the code "exists", and a free name is written as usual.
  const nlohmann::json no = false;
  EXPECT_EQ(
      t.dispatch("api_save_file", {{"path", file_path("zip", std::nullopt)}, {"dest", dest.string()}, {"replace", no}})
          .value,
      api_error_json(0, "exists", "A file of that name is already there."));
  EXPECT_EQ(read(dest), "the old part");
  EXPECT_EQ(
      t.dispatch("api_save_file", {{"path", file_path("zip", std::nullopt)}, {"dest", fresh.string()}, {"replace", no}})
          .value,
      3);
  EXPECT_EQ(read(fresh), "zip");
  EXPECT_FALSE(t.dispatch("api_save_file",
                          {{"path", file_path("zip", std::nullopt)}, {"dest", fresh.string()}, {"replace", "no"}})
                   .ok);
}

TEST_F(DownloadsTest, ABrokenBodyIsANetworkFailureForDownloadsAndABadAnswerForJson) {
  restore_session();
  t.http.fail_bodies("/api/v1/answer", "Connection reset by peer");
  // The same break is reported in two ways. A download calls it a network failure and adds the
  // "Can't reach" wording, while a JSON request calls it a bad response and passes on the bare
  // reason.
  EXPECT_EQ(t.dispatch("api_fetch_file", {{"path", file_path("abc", "image/png")}}).value,
            api_error_json(0, "network", "Can't reach Brivan QOR: Connection reset by peer"));
  EXPECT_EQ(request("GET", file_path("[1]", "application/json")).value,
            api_error_json(0, "bad_response", "Connection reset by peer"));
  // Not even the folder was made, so the body must have been read to its end before anything
  // touched the disk.
  EXPECT_FALSE(fs::exists(app_temp_dir()));
}

TEST_F(DownloadsTest, ATemporaryFolderThatIsNotOursIsRefused) {
  restore_session();
  const test::TempDir elsewhere_folder("elsewhere");
  const fs::path& elsewhere = elsewhere_folder.path();
  const std::string refused = "The temporary folder " + app_temp_dir().string() + " belongs to someone else.";

  // The link leads to a folder that the process could write to, so only a look at the entry itself
  // can tell that it isn't the app's own.
  fs::create_directory_symlink(elsewhere, app_temp_dir());
  EXPECT_EQ(t.dispatch("api_fetch_file", {{"path", file_path("x", "image/png")}}).value,
            api_error_json(0, "cache", refused));
  // Nothing may have been written through the link.
  EXPECT_TRUE(fs::is_empty(elsewhere));
  clear_app_temp_dir();
  EXPECT_TRUE(fs::exists(elsewhere)) << "clearing never follows the link";
  // Removes the link, not the folder behind it, to make room for the next case.
  fs::remove(app_temp_dir());

  {
    std::ofstream(app_temp_dir()) << "a file";
  }
  EXPECT_EQ(t.dispatch("api_fetch_file", {{"path", file_path("x", "image/png")}}).value,
            api_error_json(0, "cache", refused));
  fs::remove(app_temp_dir());

  // A folder of another user's (the tests run as root, who can make one).
  fs::create_directory(app_temp_dir());
  // Giving a folder away needs root's rights; without them the test stops here.
  ASSERT_EQ(::chown(app_temp_dir().c_str(), 65534, 65534), 0);
  // If the tests ran under this very user id, the folder would be their own and there would be
  // nothing to refuse.
  if (::geteuid() != 65534) {
    EXPECT_EQ(t.dispatch("api_fetch_file", {{"path", file_path("x", "image/png")}}).value,
              api_error_json(0, "cache", refused));
    {
      std::ofstream(app_temp_dir() / "theirs") << "keep";
    }
    // Clearing must spare the folder, even though root would be able to delete its contents.
    clear_app_temp_dir();
    EXPECT_TRUE(fs::exists(app_temp_dir() / "theirs"));
  }
  // TearDown can't do this: clearing skips the folder while it has another owner, and a plain
  // remove fails on one that isn't empty.
  fs::remove_all(app_temp_dir());
}

TEST_F(DownloadsTest, AnExistingFolderOfOursGetsPrivateModes) {
  fs::create_directory(app_temp_dir());
  // Starts wide open, so the 0700 found below must have been set by the write and not by the
  // creation of the folder.
  fs::permissions(app_temp_dir(), fs::perms::all);
  ASSERT_TRUE(write_temp_file("a.txt", "x"));
  struct stat info{};
  ASSERT_EQ(::stat(app_temp_dir().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((app_temp_dir() / "a.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(write_temp_file("a.txt", "again").error().code, "cache") << "files are never reused";
}

TEST_F(DownloadsTest, ClearingAMissingFolderDoesNothing) {
  ASSERT_FALSE(fs::exists(app_temp_dir()));
  // Neither fails nor creates the folder that it was asked to clear.
  clear_app_temp_dir();
  EXPECT_FALSE(fs::exists(app_temp_dir()));
}

}  // namespace
}  // namespace hv
