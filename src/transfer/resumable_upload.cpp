/*
 * Uploads a file in chunks and can go on after dropped connections. upload_to_matter checks and
 * hashes the file, start asks the service for an upload id and a starting offset, send_chunks
 * sends the rest, and complete closes the upload with the order's fields. The service's count of
 * received bytes decides where the next chunk begins, so the offset can move back as well as
 * forward. A file the service already has ends the work after start. Each stage is reported to the
 * shell as an "upload" event.
 */
#include "transfer/resumable_upload.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <variant>

#include "lib/form_urlencoded.h"
#include "lib/text.h"
#include "server/service_call.h"
#include "transfer/mime_types.h"
#include "transfer/upload_file.h"

namespace hv {
namespace {

// In bytes: a file of 10,000,000 goes out as 4,194,304, 4,194,304 and 1,611,392.
constexpr std::uint64_t chunk_size = 4'194'304;
// Retryable failures in a row (dropped connections, 429, and every status but 2xx and 400-499) before
// the upload gives up.
constexpr int most_failures = 5;
// Chunk answers that send the upload back to where the chunk began or earlier, before it has got any
// further than it ever was: a service that keeps doing that would keep the upload going forever.
constexpr int most_setbacks = 10;
constexpr std::string_view too_large_text = "Files over 100 MB can't be added.";

ApiError out_of_step() { return api_error(409, "conflict", "The upload got out of step. Retry it."); }

ApiError kept_dropping() {
  return api_error(0, "network", "The connection kept dropping. The upload will resume when you retry.");
}

// Gives a shared null for a missing key or a non-object, so lookups can be nested without checks.
// Otherwise the result points into `value`, which must outlive it.
const Json& member(const Json& value, const char* key) {
  static const Json none;
  if (!value.is_object()) return none;
  const auto it = value.find(key);
  return it == value.end() ? none : *it;
}

// The answer's body as JSON; null when it is not JSON or could not be read whole.
Json json_or_null(const HttpResponse& response) {
  if (response.body_error) return nullptr;
  return parse_json_text(response.body).value_or(nullptr);
}

// Accepts whole numbers from 0 up; a negative number, a fraction, a string or null gives no count.
std::optional<std::uint64_t> byte_count(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0)
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  return std::nullopt;
}

// What one upload works with, and how it reports.
struct Upload {
  // Both references belong to the caller of upload_to_matter and must live until the upload ends.
  App& app;
  const UploadOrder& order;
  std::uint64_t size = 0;

  void report(std::string_view stage, std::uint64_t sent) const {
    app.shell.emit("upload", to_json(UploadProgress{order.id, stage, sent, size}));
  }
};

struct Started {
  std::string upload_id;
  std::uint64_t offset = 0;
};

// The start request: where the upload begins, or the command's answer when the file is a duplicate.
Result<std::variant<Started, Json>> start(const Upload& upload, const std::string& start_path,
                                          const std::string& sha256) {
  auto request = authorized_request(upload.app, "POST", start_path);
  if (!request) return fail(request.error());
  request->headers.push_back({"content-type", "application/json"});
  request->body = json_text({{"filename", upload_file_name(upload.order.file)},
                             {"size", upload.size},
                             {"sha256", sha256},
                             {"mimeType", mime_for_extension(upload.order.file)}});
  auto response = upload.app.http.send(*request);
  if (!response) return fail(network_error(response.error()));
  // Handled before the general failure check because a duplicate is a successful answer for the
  // command.
  if (response->status == 409) {
    const Json body = json_or_null(*response);
    const Json& code = member(member(body, "error"), "code");
    const Json& message = member(member(body, "error"), "message");
    // A missing code is null here, which matches no string, so it falls through to the refusal
    // below.
    if (code == "duplicate") {
      const Json& existing = member(body, "duplicateOf");
      upload.report("done", upload.size);
      return Json{{"code", member(existing, "code")}, {"duplicateOf", member(existing, "id")}};
    }
    return fail(api_error_owned(409, code.is_string() ? code.get<std::string>() : "conflict",
                                message.is_string() ? message.get<std::string>() : "The upload was refused."));
  }
  if (!is_success(*response)) return fail(error_from_response(*response));
  auto answer = json_answer(*response);
  if (!answer) return fail(answer.error());
  const Json& upload_id = member(*answer, "uploadId");
  if (!upload_id.is_string()) return fail(api_error(0, "bad_response", "No upload id."));
  // A count above 0 resumes an earlier upload; without a usable one, sending starts at the first
  // byte.
  return Started{upload_id.get<std::string>(), byte_count(member(*answer, "received")).value_or(0)};
}

// Sends the file from `offset` to its end, chunk by chunk, going on from wherever the service says it
// stands after a conflict or a retryable failure.
Status send_chunks(const Upload& upload, const std::string& upload_path, std::uint64_t offset) {
  App& app = upload.app;
  int failures = 0;
  int setbacks = 0;
  // The highest offset reached so far; only passing it clears the setbacks.
  std::uint64_t furthest = offset;
  while (offset < upload.size) {
    upload.report("sending", offset);
    const std::uint64_t begun = offset;
    const auto length = static_cast<std::size_t>(std::min(chunk_size, upload.size - offset));
    auto chunk = app.runtime.blocking([&] { return read_upload_chunk(upload.order.file, offset, length); });
    if (!chunk) return fail(chunk.error());
    auto request = authorized_request(app, "PUT", concat(upload_path, "?offset=", offset));
    if (!request) return fail(request.error());
    request->headers.push_back({"content-type", "application/octet-stream"});
    request->body = std::move(*chunk);
    const auto response = app.http.send(*request);
    // 0 stands for no response, so a status of 409 below also proves that there is a response to
    // read.
    const unsigned status = response ? response->status : 0;

    if (response && is_success(*response)) {
      // Without a usable count, the whole chunk is taken as received.
      offset = byte_count(member(json_or_null(*response), "received")).value_or(offset + length);
      failures = 0;
    } else if (status == 409) {
      // The service holds a different number of bytes than this offset; its count is adopted, and
      // without one there is no position to go on from.
      const auto received = byte_count(member(member(json_or_null(*response), "current"), "received"));
      if (!received) return fail(out_of_step());
      offset = *received;
    } else if (!response || status == 429 || status < 400 || status > 499) {
      // Failures one to five wait 2, 4, 8, 16 and 16 seconds; the sixth in a row gives up. Only an
      // accepted chunk resets the count, not a conflict or an answered status request.
      if (++failures > most_failures) return fail(kept_dropping());
      upload.report("waiting", offset);
      app.pause(std::chrono::seconds(1 << std::min(failures, 4)));
      // The chunk may have arrived although its answer was lost, so the service is asked where it
      // stands. If that gives no count, the same chunk is sent again.
      auto ask = authorized_request(app, "GET", upload_path);
      if (!ask) return fail(ask.error());
      if (const auto answer = app.http.send(*ask)) {
        if (const auto received = byte_count(member(json_or_null(*answer), "received"))) offset = *received;
      }
      // Skips the setback count, since failures have their own limit.
      continue;
    } else {
      return fail(error_from_response(*response));
    }

    // Say the furthest offset is 8,388,608 and a chunk begun there is answered with 4,194,304:
    // that is one setback. Sending the missing chunk again only gets back to 8,388,608, which
    // neither adds a setback nor clears any. The eleventh setback without new ground ends the
    // upload.
    if (offset > furthest) {
      furthest = offset;
      setbacks = 0;
    } else if (offset <= begun && ++setbacks > most_setbacks) {
      return fail(out_of_step());
    }
  }
  return {};
}

// The complete request with the fields whose value is not null.
Result<Json> complete(const Upload& upload, const std::string& upload_path) {
  upload.report("finishing", upload.size);
  // A copy, because the order is const and the null fields are taken out.
  Json fields = upload.order.fields;
  if (fields.is_object()) {
    // erase gives the next element, so the iterator advances only when nothing was removed. Fields
    // that are not an object are sent as they are.
    for (auto it = fields.begin(); it != fields.end();) it = it->is_null() ? fields.erase(it) : std::next(it);
  }
  auto request = authorized_request(upload.app, "POST", concat(upload_path, "/complete"));
  if (!request) return fail(request.error());
  request->headers.push_back({"content-type", "application/json"});
  request->body = json_text(fields);
  auto response = upload.app.http.send(*request);
  if (!response) return fail(network_error(response.error()));
  if (!is_success(*response)) return fail(error_from_response(*response));
  upload.report("done", upload.size);
  return json_answer(*response);
}

}  // namespace

Json to_json(const UploadProgress& progress) {
  return {{"id", progress.id}, {"stage", progress.stage}, {"sent", progress.sent}, {"total", progress.total}};
}

Result<Json> upload_to_matter(App& app, const UploadOrder& order) {
  // This size is announced to the service and bounds the chunk loop, so it is read once and kept
  // for the whole upload.
  auto size = checked_upload_size(order.file, too_large_text);
  if (!size) return fail(size.error());
  const Upload upload{app, order, *size};

  upload.report("hashing", 0);
  // The start request carries the hash, so the whole file is read once before anything is sent.
  auto sha256 = app.runtime.blocking([&] { return hash_upload_file(order.file); });
  if (!sha256) return fail(sha256.error());

  // Encoding keeps a "/" or "?" in the id from changing the path.
  const std::string start_path = concat("/api/v1/matters/", form_encode(order.matter_id), "/uploads");
  auto started = start(upload, start_path, *sha256);
  if (!started) return fail(started.error());
  // The file is already there, so no chunk and no complete request follow.
  if (auto* duplicate = std::get_if<Json>(&*started)) return std::move(*duplicate);
  // These names refer into `started`, which must stay unchanged while they are in use.
  const auto& [upload_id, offset] = std::get<Started>(*started);

  const std::string upload_path = concat(start_path, "/", upload_id);
  if (auto sent = send_chunks(upload, upload_path, offset); !sent) return fail(sent.error());
  return complete(upload, upload_path);
}

namespace {

constexpr ArgSpec api_upload_args[] = {
    {"id", ArgType::text}, {"matterId", ArgType::text}, {"file", ArgType::text}, {"fields", ArgType::any}};
Result<Json> api_upload(App& app, const Args& args) {
  // The order is a temporary that lives until the call returns, as long as Upload's reference
  // needs it. Its values are matched by position.
  return upload_to_matter(app, {args.text("id"), args.text("matterId"), args.text("file"), args.json("fields")});
}

}  // namespace

constexpr Command api_upload_command{"api_upload", Runs::task, Rejects::error_object, api_upload_args, api_upload};

}  // namespace hv
