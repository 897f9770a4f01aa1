// `api_upload` against the stand-in service: the stages reported to every window, the requests of
// each step, resuming after dropped connections, busy answers and conflicts, and the failures. After
// every fault that the upload rides out, the service's own digest of the bytes it put together must
// be the file's.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "service_fixture.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "transfer/upload_file.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using json = Json;
using test::api_error_json;
using test::UploadStep;
using namespace std::chrono_literals;

// The size of a full chunk: 4 x 1024 x 1024 bytes. Only the last chunk of a file, or one cut off
// on the way, is shorter.
constexpr std::uint64_t mib4 = 4'194'304;

// Works out the expected digest with OpenSSL directly, as lowercase hex: 32 bytes become 64
// characters. The tests compare it with what the service computed over the bytes it received.
std::string sha256_of(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  std::string out;
  // Two hex digits and the terminating null that snprintf writes.
  char pair[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    out += pair;
  }
  return out;
}

// The same seed gives the same bytes on each run, so a failure can be repeated. With random
// content, a chunk that is lost, repeated or put at the wrong offset changes the digest, which a
// file of equal bytes could hide.
std::string random_bytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(random() & 0xFF);
  return out;
}

// The service's error envelope as text, for scripted answers that carry a code and message of
// their own.
std::string error_body(std::string_view code, std::string_view message) {
  return json{{"error", {{"code", code}, {"message", message}}}}.dump();
}

// One reported step and the bytes the service had by then. The equality lets whole vectors be
// compared, and GoogleTest finds `PrintTo` by argument-dependent lookup to print readable
// differences.
struct Stage {
  std::string stage;
  std::uint64_t sent;
  friend bool operator==(const Stage&, const Stage&) = default;
  friend void PrintTo(const Stage& s, std::ostream* out) { *out << s.stage << " " << s.sent; }
};

class ApiUploadTest : public test::ServiceTest {
 protected:
  void SetUp() override {
    // Records each wait instead of sleeping, so a back-off of 46 seconds costs no time and its
    // lengths can be compared. `on_pause` runs at that same moment, which lets a test change
    // something in the middle of an upload.
    t.app.pause = [this](std::chrono::milliseconds wait) {
      waits.push_back(wait);
      if (on_pause) on_pause();
    };
  }

  fs::path make_file(const std::string& name, std::string_view content) {
    const fs::path file = folder / name;
    test::write_file(file, content);
    return file;
  }

  // Every call uses the same upload id, which `stages` relies on. The default fields include a
  // null so that ordinary uploads also pass through the dropping of nulls.
  Reply upload(const fs::path& file, json fields = {{"custodian", "Dana Reyes"}, {"source", nullptr}},
               std::string matter = "m-1") {
    return t.dispatch("api_upload",
                      {{"id", "up-17-1"}, {"matterId", matter}, {"file", file.string()}, {"fields", fields}});
  }

  // The stages of the "upload" events so far (every one for this upload, with the file's size as total).
  std::vector<Stage> stages(std::uint64_t total) {
    std::vector<Stage> out;
    for (const auto& emitted : t.shell.events()) {
      EXPECT_EQ(emitted.event, "upload");
      EXPECT_EQ(emitted.payload["id"], "up-17-1");
      // The total is checked for every event of the test, so after several uploads `stages` fits
      // only if their files have equal sizes. The duplicate pictures (16 bytes each) and the first
      // three memos (19 bytes each) are chosen that way.
      EXPECT_EQ(emitted.payload["total"], total);
      out.push_back({emitted.payload["stage"], emitted.payload["sent"]});
    }
    return out;
  }

  // Offset and length of every chunk sent so far.
  std::vector<std::pair<std::string, std::size_t>> chunks() {
    std::vector<std::pair<std::string, std::size_t>> out;
    for (const auto& seen : service.requests()) {
      // `body_size` is what reached the service, so a chunk cut off on the way counts with its
      // shorter length.
      if (seen.method == "PUT") out.emplace_back(seen.query, seen.body_size);
    }
    return out;
  }

  std::size_t status_requests() {
    // Counts the requests that ask how far an upload has got. Chunks go to the same kind of path
    // but use PUT.
    std::size_t count = 0;
    for (const auto& seen : service.requests())
      count += seen.method == "GET" && seen.path.find("/uploads/") != std::string::npos;
    return count;
  }

  test::TempDir folder{"upload"};
  std::vector<std::chrono::milliseconds> waits;
  // Empty unless a test sets it, hence the check before the call: calling an empty std::function
  // throws.
  std::function<void()> on_pause;
};

TEST_F(ApiUploadTest, ASmallFileGoesThroughEveryStep) {
  restore_session();
  const fs::path file = make_file("Lease Agreement.PDF", "%PDF-1.4 a small lease");
  // The matter id needs escaping in a path: "ü" becomes its UTF-8 bytes %C3%BC, the space a plus
  // sign, and the slash %2F. Left as it is, the slash would split the id into two path segments.
  const Reply reply = upload(file, {{"custodian", "Dana Reyes"}, {"source", nullptr}}, "Mü 1/2");
  ASSERT_TRUE(reply.ok) << reply.value.dump();
  ASSERT_EQ(service.uploaded_items().size(), 1u);
  const test::UploadedItem item = service.uploaded_items()[0];
  // Both sides are nlohmann::json, whose objects are sorted by key, so the order of the members in
  // the answer does not matter.
  EXPECT_EQ(nlohmann::json(reply.value), (nlohmann::json{{"id", item.id},
                                                         {"code", item.code},
                                                         {"title", "Lease Agreement.PDF"},
                                                         {"duplicateOf", nullptr},
                                                         {"reReadAs", nullptr}}));
  // "sending" reports the bytes already accepted before a chunk goes out, so a file of one chunk
  // shows 0 there, and 22 appears first with "finishing".
  EXPECT_EQ(stages(22), (std::vector<Stage>{{"hashing", 0}, {"sending", 0}, {"finishing", 22}, {"done", 22}}));

  EXPECT_EQ(item.filename, "Lease Agreement.PDF");
  // The extension is ".PDF", so the type is found without regard to case.
  EXPECT_EQ(item.mime_type, "application/pdf");
  EXPECT_EQ(item.sha256, sha256_of("%PDF-1.4 a small lease"));
  // `sha256` is what the upload announced at the start; `received_sha256` is taken over the bytes
  // that arrived. Equal values show that the content came through whole.
  EXPECT_EQ(item.received_sha256, item.sha256);
  // "source" was null and is left out, not sent as null.
  EXPECT_EQ(item.fields, (json{{"custodian", "Dana Reyes"}}));

  const auto seen = service.requests();
  // The start is looked up by method and path, since the list can hold requests made outside the
  // upload. The chunk and completion paths continue after "/uploads", so they do not match.
  const auto start = std::find_if(seen.begin(), seen.end(),
                                  [](const auto& s) { return s.method == "POST" && s.path.ends_with("/uploads"); });
  ASSERT_NE(start, seen.end());
  EXPECT_EQ(start->target, "/api/v1/matters/M%C3%BC+1%2F2/uploads");
  EXPECT_EQ(start->content_type, "application/json");
  EXPECT_EQ(json::parse(start->body), (json{{"filename", "Lease Agreement.PDF"},
                                            {"size", 22},
                                            {"sha256", item.sha256},
                                            {"mimeType", "application/pdf"}}));
  for (const auto& request : seen) {
    if (request.method == "PUT") {
      EXPECT_TRUE(request.target.starts_with("/api/v1/matters/M%C3%BC+1%2F2/uploads/up-")) << request.target;
      EXPECT_TRUE(request.target.ends_with("?offset=0")) << request.target;
      EXPECT_EQ(request.content_type, "application/octet-stream");
    }
    if (request.path.starts_with("/api/v1/matters/")) {
      EXPECT_EQ(request.authorization, "Bearer " + access_token());
    }
  }
  EXPECT_TRUE(waits.empty());
}

TEST_F(ApiUploadTest, AFileStartedBeforeResumesWhereTheServiceStands) {
  restore_session();
  const std::string content = random_bytes(10'000'000, 1);
  const fs::path file = make_file("scan.bin", content);
  // The second chunk never gets through: the first call gives up after five waits.
  t.http.fail_requests("?offset=4194304", "Connection reset by peer");
  // The first chunk is accepted, then the one at 4,194,304 fails six times in a row. Five failures
  // are followed by a wait, doubling from 2 s up to a ceiling of 16 s; the sixth ends the call.
  EXPECT_EQ(upload(file).value,
            api_error_json(0, "network", "The connection kept dropping. The upload will resume when you retry."));
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2s, 4s, 8s, 16s, 16s}));
  t.http.heal();

  // Taken after the failed call, so that the comparison below covers only the second one. It has
  // to go on at 4,194,304 without sending the first chunk again; the last chunk is 10,000,000 -
  // 8,388,608 = 1,611,392 bytes.
  const std::size_t sent_before = chunks().size();
  ASSERT_TRUE(upload(file).ok);
  const auto all = chunks();
  EXPECT_EQ(
      std::vector(all.begin() + static_cast<std::ptrdiff_t>(sent_before), all.end()),
      (std::vector<std::pair<std::string, std::size_t>>{{"offset=4194304", 4'194'304}, {"offset=8388608", 1'611'392}}));
  EXPECT_EQ(service.uploaded_items().at(0).received_sha256, sha256_of(content));
}

TEST_F(ApiUploadTest, BusyAnswersAreWaitedOutWithBackOff) {
  restore_session();
  const std::string content = random_bytes(5'000'000, 2);
  const fs::path file = make_file("recording.m4a", content);
  // Five 503s, the first chunk, four more 503s and a 429: the accepted chunk starts the count anew.
  service.script_upload(UploadStep::chunk, {{503, ""},
                                            {503, ""},
                                            {503, ""},
                                            {503, ""},
                                            {503, ""},
                                            {-1, ""},
                                            {503, ""},
                                            {503, ""},
                                            {503, ""},
                                            {503, ""},
                                            {429, ""}});
  ASSERT_TRUE(upload(file).ok);
  // The sixth wait is 2 s again, because the accepted chunk reset the count. Without that reset
  // the sixth 503 would have ended the upload.
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2s, 4s, 8s, 16s, 16s, 2s, 4s, 8s, 16s, 16s}));
  // One status request follows each of the ten waits: the upload asks where the service stands
  // before it sends again.
  EXPECT_EQ(status_requests(), 10u);
  std::vector<Stage> expected{{"hashing", 0}};
  // Each busy answer gives the pair "sending" and "waiting" at the same offset. The single
  // "sending 0" after the first five pairs is the accepted chunk; from then on the offset is
  // 4,194,304 until the last 805,696 bytes get through.
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {{"sending", 0}, {"waiting", 0}});
  expected.push_back({"sending", 0});
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {{"sending", mib4}, {"waiting", mib4}});
  expected.insert(expected.end(), {{"sending", mib4}, {"finishing", 5'000'000}, {"done", 5'000'000}});
  EXPECT_EQ(stages(5'000'000), expected);
  EXPECT_EQ(service.uploaded_items().at(0).received_sha256, sha256_of(content));
  EXPECT_EQ(service.uploaded_items().at(0).mime_type, "audio/mp4");
}

TEST_F(ApiUploadTest, TheSixthFailureInARowEndsTheUpload) {
  restore_session();
  const fs::path file = make_file("notes.txt", "six times busy");
  // A 409 that names an offset in between neither counts nor resets the count; a redirect is waited
  // out like a busy answer.
  service.script_upload(
      UploadStep::chunk,
      {{503, ""}, {502, "<html>"}, {302, ""}, {503, ""}, {409, R"({"current":{"received":0}})"}, {504, ""}, {503, ""}});
  // The first question about the offset is itself answered 503. That neither ends the upload nor
  // adds a wait, as the five waits below show.
  service.script_upload(UploadStep::status, {{503, R"({"received":0})"}});
  EXPECT_EQ(upload(file).value,
            api_error_json(0, "network", "The connection kept dropping. The upload will resume when you retry."));
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2s, 4s, 8s, 16s, 16s}));
  EXPECT_EQ(chunks().size(), 7u);
  EXPECT_TRUE(service.uploaded_items().empty());
}

TEST_F(ApiUploadTest, DroppedConnectionsAndConflictsLoseNoByte) {
  restore_session();
  const std::string content = random_bytes(10'000'000, 3);
  const fs::path file = make_file("bank statements.pdf", content);
  // The connection breaks 5,000,000 bytes in, inside the second chunk; the service keeps what came.
  service.drop_upload_at(5'000'000);
  ASSERT_TRUE(upload(file).ok);
  // The second chunk arrives with 5,000,000 - 4,194,304 = 805,696 bytes. The upload goes on from
  // exactly 5,000,000 with a full chunk, so offsets need not be multiples of the chunk size. That
  // leaves 10,000,000 - 9,194,304, which happens to be 805,696 again.
  EXPECT_EQ(chunks(), (std::vector<std::pair<std::string, std::size_t>>{{"offset=0", 4'194'304},
                                                                        {"offset=4194304", 805'696},
                                                                        {"offset=5000000", 4'194'304},
                                                                        {"offset=9194304", 805'696}}));
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2s}));
  EXPECT_EQ(service.uploaded_items().at(0).received_sha256, sha256_of(content));

  // The service loses what it held after 1,000,000 bytes and says so with a 409: the upload goes
  // back there, without waiting.
  const std::string other = random_bytes(9'000'000, 4);
  const fs::path second = make_file("bank statements 2.pdf", other);
  // The first chunk is let through so that the 409 meets the second one, when there is something
  // to go back from.
  service.script_upload(UploadStep::chunk, {{-1, ""}});
  service.resync_chunks(1'000'000);
  // The dropped connection above left a wait of 2 s in the list, which would spoil the check that
  // a conflict causes none.
  waits.clear();
  const std::size_t before = chunks().size();
  ASSERT_TRUE(upload(second).ok);
  const auto all = chunks();
  // After the 409 the file is read again from 1,000,000, behind what was already sent. The last
  // chunk is 9,000,000 - 5,194,304 = 3,805,696 bytes.
  EXPECT_EQ(std::vector(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
            (std::vector<std::pair<std::string, std::size_t>>{{"offset=0", 4'194'304},
                                                              {"offset=4194304", 4'194'304},
                                                              {"offset=1000000", 4'194'304},
                                                              {"offset=5194304", 3'805'696}}));
  EXPECT_TRUE(waits.empty());
  EXPECT_EQ(service.uploaded_items().at(1).received_sha256, sha256_of(other));
}

TEST_F(ApiUploadTest, ChunkAnswersThatEndTheUpload) {
  restore_session();
  const fs::path file = make_file("exhibit.docx", random_bytes(6'000'000, 5));
  // Each answer ends the upload at the first chunk. A 409 helps only if it names a usable offset:
  // without one, or with -1, a fixed text replaces the service's "Elsewhere.". An empty body gives
  // the code "http" and a text made from the status.
  const std::pair<std::pair<int, std::string>, json> cases[] = {
      {{404, error_body("missing", "No such upload.")}, api_error_json(404, "missing", "No such upload.")},
      {{401, error_body("unauthorized", "Token expired.")}, api_error_json(401, "unauthorized", "Token expired.")},
      {{409, error_body("conflict", "Elsewhere.")},
       api_error_json(409, "conflict", "The upload got out of step. Retry it.")},
      {{409, R"({"current":{"received":-1}})"},
       api_error_json(409, "conflict", "The upload got out of step. Retry it.")},
      {{413, ""}, api_error_json(413, "http", "The server answered 413.")},
  };
  for (const auto& [answer, error] : cases) {
    const std::size_t before = chunks().size();
    service.script_upload(UploadStep::chunk, {answer});
    EXPECT_EQ(upload(file).value, error) << answer.first;
    // The list of requests grows over all cases, so each one is measured against the count taken
    // just before it.
    EXPECT_EQ(chunks().size(), before + 1) << "no second attempt after " << answer.first;
  }
  EXPECT_TRUE(waits.empty());
}

TEST_F(ApiUploadTest, AServiceThatKeepsSendingTheUploadBackIsGivenUp) {
  restore_session();
  const fs::path file = make_file("loop.bin", random_bytes(5'000'000, 6));
  // Every chunk after the first is told to start again at 0.
  service.script_upload(UploadStep::chunk, {{-1, ""}});
  // Far more conflicts than the upload puts up with, so it is the upload's own limit that ends the
  // loop. Conflicts cause no wait, and without such a limit the two sides could go on like this
  // forever.
  service.resync_chunks(0, 1000);
  EXPECT_EQ(upload(file).value, api_error_json(409, "conflict", "The upload got out of step. Retry it."));
  EXPECT_EQ(chunks().size(), 12u);  // the first chunk, and ten setbacks then one more
  EXPECT_TRUE(waits.empty());
}

TEST_F(ApiUploadTest, DuplicatesEndTheUploadAtTheStart) {
  restore_session();
  const fs::path file = make_file("photo.JPG", "the same picture");
  ASSERT_TRUE(upload(file).ok);
  const test::UploadedItem first = service.uploaded_items().at(0);
  // `stages` returns one entry for each event, so this count is also the index where the second
  // upload begins.
  const std::size_t events_before = t.shell.events().size();
  const fs::path copy = make_file("photo copy.jpeg", "the same picture");
  // Name and extension differ but the bytes are the same. The start is answered with the earlier
  // item, so no "sending" follows and the windows go straight from "hashing" to "done" with the
  // full size.
  EXPECT_EQ(upload(copy).value, (json{{"code", first.code}, {"duplicateOf", first.id}}));
  const auto all = stages(16);
  EXPECT_EQ(std::vector(all.begin() + static_cast<std::ptrdiff_t>(events_before), all.end()),
            (std::vector<Stage>{{"hashing", 0}, {"done", 16}}));
  EXPECT_EQ(service.uploaded_items().size(), 1u);

  // A matter whose duplicate the user may not see: the members are null.
  service.script_upload(UploadStep::start,
                        {{409, R"({"error":{"code":"duplicate","message":"Screened."},"duplicateOf":null})"}});
  EXPECT_EQ(upload(copy).value, (json{{"code", nullptr}, {"duplicateOf", nullptr}}));
}

TEST_F(ApiUploadTest, StartAnswersThatEndTheUpload) {
  restore_session();
  const fs::path file = make_file("contract.txt", "terms");
  // A 503 that a chunk would wait out ends the upload here at once. An id must be present and be a
  // string, so 7 is refused like a missing one. "not json" fails at byte 2 because "n" could still
  // begin `null`, but "no" cannot.
  const std::pair<std::pair<int, std::string>, json> cases[] = {
      {{409, "<html>busy</html>"}, api_error_json(409, "conflict", "The upload was refused.")},
      {{409, error_body("locked", "The matter is closed.")}, api_error_json(409, "locked", "The matter is closed.")},
      {{503, ""}, api_error_json(503, "http", "The server answered 503.")},
      {{201, R"({"received":0})"}, api_error_json(0, "bad_response", "No upload id.")},
      {{201, R"({"uploadId":7})"}, api_error_json(0, "bad_response", "No upload id.")},
      {{201, "not json"}, api_error_json(0, "bad_response", "The service's answer is not JSON (error at byte 2).")},
  };
  for (const auto& [answer, error] : cases) {
    service.script_upload(UploadStep::start, {answer});
    EXPECT_EQ(upload(file).value, error) << answer.second;
  }
  EXPECT_TRUE(chunks().empty());
  t.http.fail_requests("/uploads", "Connection refused");
  EXPECT_EQ(upload(file).value, api_error_json(0, "network", "Can't reach Brivan QOR: Connection refused"));
  // Six scripted cases, one request each. The refused connection adds none, since it does not
  // reach the service.
  EXPECT_EQ(service.count("/api/v1/matters/m-1/uploads"), 6u);  // the start is never retried
}

TEST_F(ApiUploadTest, CompletionSendsTheFieldsAsTheyAreButForNulls) {
  restore_session();
  const fs::path file = make_file("memo.eml", "From: a@example.com");
  // Only nulls that are direct members of the fields are dropped; the one inside the "tags" array
  // is kept.
  ASSERT_TRUE(upload(file, {{"custodian", nullptr}, {"source", "Client laptop"}, {"tags", json::array({nullptr})}}).ok);
  EXPECT_EQ(service.uploaded_items().at(0).fields,
            (json{{"source", "Client laptop"}, {"tags", json::array({nullptr})}}));
  EXPECT_EQ(service.uploaded_items().at(0).mime_type, "message/rfc822");

  // Not an object: sent unchanged, and the service's refusal comes back.
  const fs::path other = make_file("memo2.eml", "From: b@example.com");
  EXPECT_EQ(upload(other, json::array({1})).value, api_error_json(400, "validation_error", "Send the fields."));
  EXPECT_EQ(service.requests().back().body, "[1]");

  // An answer that is not JSON arrives after "done".
  const fs::path third = make_file("memo3.eml", "From: c@example.com");
  service.script_upload(UploadStep::complete, {{200, "<html>"}});
  // "done" is reported before the answer is parsed, so a window can see "done" while the caller
  // still gets an error.
  EXPECT_EQ(upload(third).value,
            api_error_json(0, "bad_response", "The service's answer is not JSON (error at byte 1)."));
  EXPECT_EQ(stages(19).back(), (Stage{"done", 19}));
  t.http.fail_requests("/complete", "Connection reset by peer");
  // A failed completion reports the transport's own reason, not the text about dropping
  // connections that belongs to the chunks.
  EXPECT_EQ(upload(make_file("memo4.eml", "From: d@example.com")).value,
            api_error_json(0, "network", "Can't reach Brivan QOR: Connection reset by peer"));
}

TEST_F(ApiUploadTest, FileChecksComeBeforeAnyEvent) {
  restore_session();
  const fs::path too_big = folder / "too big.bin";
  const fs::path largest = folder / "largest.bin";
  test::write_file(too_big, "");
  test::write_file(largest, "");
  // Resizing gives the files their length without writing 100 MiB from the test; the added part
  // reads as zeros. 104,857,600 is 100 x 1,048,576, the largest size allowed, and one byte more is
  // refused.
  fs::resize_file(too_big, 104'857'601);
  fs::resize_file(largest, 104'857'600);
  EXPECT_EQ(upload(too_big).value, api_error_json(0, "too_large", "Files over 100 MB can't be added."));
  EXPECT_EQ(upload(folder.path()).value, api_error_json(0, "file", "That isn't a file."));
  EXPECT_EQ(upload(folder / "missing.pdf").value, api_error_json(0, "file", "No such file or directory"));
  // Not even "hashing" was reported for the three refused paths.
  EXPECT_TRUE(t.shell.events().empty());

  ASSERT_TRUE(upload(largest).ok);
  // 104,857,600 / 4,194,304 is exactly 25, so no empty chunk may follow the last full one.
  EXPECT_EQ(chunks().size(), 25u);
  EXPECT_EQ(service.uploaded_items().at(0).received_sha256, sha256_of(std::string(104'857'600, '\0')));
}

TEST_F(ApiUploadTest, EmptyFilesAndFilesThatShrink) {
  restore_session();
  const fs::path empty = make_file("empty.txt", "");
  // The client does not refuse an empty file itself: it hashes it and sends a size of 0, and the
  // refusal is the service's.
  EXPECT_EQ(upload(empty).value, api_error_json(400, "validation_error", "That upload can't be started."));
  EXPECT_EQ(stages(0), (std::vector<Stage>{{"hashing", 0}}));
  EXPECT_EQ(json::parse(service.requests().back().body)["size"], 0);

  service.accept_empty_uploads();
  ASSERT_TRUE(upload(empty).ok);
  // The first "hashing" belongs to the refused call above. With nothing to send, the second goes
  // from "hashing" straight to "finishing".
  EXPECT_EQ(stages(0), (std::vector<Stage>{{"hashing", 0}, {"hashing", 0}, {"finishing", 0}, {"done", 0}}));
  EXPECT_TRUE(chunks().empty());

  // The file loses its end while the upload waits out a busy answer.
  const fs::path shrinking = make_file("shrinking.bin", random_bytes(6'000'000, 7));
  service.script_upload(UploadStep::chunk, {{-1, ""}, {503, ""}});
  // The first chunk is in when the file shrinks. The next needs 1,805,696 bytes from offset
  // 4,194,304, but only 805,696 are left. The upload has to stop there, as the size and digest
  // announced at the start no longer fit.
  on_pause = [&] { fs::resize_file(shrinking, 5'000'000); };
  EXPECT_EQ(upload(shrinking).value, api_error_json(0, "file", "The file got shorter while it was being uploaded."));
}

TEST_F(ApiUploadTest, SignedOutAndArguments) {
  const fs::path file = make_file("a.pdf", "x");
  EXPECT_EQ(upload(file).value, api_error_json(401, "signed_out", "Signed out."));
  // The file is hashed before the missing session is noticed, so one event is out by then.
  EXPECT_EQ(stages(1), (std::vector<Stage>{{"hashing", 0}}));
  EXPECT_EQ(t.dispatch("api_upload", {{"id", "up-1"}, {"matterId", "m-1"}, {"file", file.string()}}).value,
            "invalid args `fields` for command `api_upload`: command api_upload missing required key fields");
  EXPECT_EQ(
      t.dispatch("api_upload", {{"id", "up-1"}, {"matterId", 5}, {"file", file.string()}, {"fields", nullptr}}).value,
      "invalid args `matterId` for command `api_upload`: invalid type: integer `5`, expected a string");
}

// A pipe put in place of the file after its checks would hold the worker that hashes it or reads
// the next chunk until something wrote to it; both refuse it at once.
TEST(UploadFile, HashAndChunksAreReadOnlyFromARegularFile) {
  test::TempDir dir{"upload-pipe"};
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here. An
  // ordinary open would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((dir / "exhibit.pdf").c_str(), 0644), 0);
  EXPECT_EQ(hash_upload_file(dir / "exhibit.pdf").error(), api_error(0, "file", "That isn't a file."));
  EXPECT_EQ(read_upload_chunk(dir / "exhibit.pdf", 0, 16).error(), api_error(0, "file", "That isn't a file."));
  EXPECT_EQ(hash_upload_file(dir / "gone.pdf").error(), api_error(0, "file", "No such file or directory"));
  EXPECT_EQ(read_upload_chunk(dir / "gone.pdf", 0, 16).error(), api_error(0, "file", "No such file or directory"));
}

}  // namespace
}  // namespace hv
