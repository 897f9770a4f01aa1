/*
 * Downloads files of the service into memory and writes them to disk, for two commands. Both go
 * through `download`, which sends the call with the session's token and turns an error status, an
 * oversized body or a body cut short into an error before anything is written. `fetch_file` then
 * writes under a random name in the temporary folder, and `save_file` writes to the caller's
 * destination.
 */
#include "server/downloads.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lib/save_file.h"
#include "lib/text.h"
#include "server/api_path.h"
#include "server/random_token.h"
#include "server/service_call.h"
#include "server/temp_folder.h"

namespace hv {
namespace {

// Downloads are held whole in memory before they are written; past this they are refused.
constexpr std::size_t download_limit = std::size_t{1} << 30;

// Looked up by exact comparison, so a new type is entered in lower case and without parameters.
// The row count is part of the type: a further row does not compile until 13 is raised.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> extensions{{
    {"image/png", "png"},
    {"image/gif", "gif"},
    {"image/jpeg", "jpg"},
    {"image/webp", "webp"},
    {"audio/mpeg", "mp3"},
    {"audio/mp4", "m4a"},
    {"audio/x-m4a", "m4a"},
    {"audio/wav", "wav"},
    {"audio/x-wav", "wav"},
    {"video/mp4", "mp4"},
    {"video/quicktime", "mov"},
    {"application/pdf", "pdf"},
    {"text/plain", "txt"},
}};

// What a 401 answer leads to: `retry` drops the access token and sends once more, `fail` hands the
// 401 back as an error after the one request.
enum class On401 { retry, fail };

struct Download {
  std::string body;
  std::optional<std::string> content_type;
};

// The path is checked first, so that a bad one costs neither a token refresh nor a request.
Result<Download> download(App& app, std::string_view path, On401 on_401) {
  if (auto checked = check_api_path(path); !checked) return fail(checked.error());
  const ApiCall call{"GET", std::string(path), nullptr, download_limit};
  auto response = [&]() -> Result<HttpResponse> {
    if (on_401 == On401::retry) return send_api_call_retrying(app, call);
    // `fail` still refreshes a token that is due, since `current_session` does so; it just does
    // not react to a 401 on the download itself.
    auto session = current_session(app);
    if (!session) return fail(session.error());
    return send_api_call(app, *session, call);
  }();
  if (!response) return fail(response.error());
  if (!is_success(*response)) return fail(error_from_response(*response));
  // Tested before `body_error`, because a body past the limit sets both; in the other order the
  // user would read of a network failure instead of the size.
  if (response->too_large) return fail(api_error(0, "too_large", "The file is larger than 1 GB."));
  if (response->body_error) return fail(network_error(*response->body_error));
  Download out{std::move(response->body), std::nullopt};
  // `header` gives a view into `response`, which ends with this function, so the text is copied.
  // Moving the body out above leaves the headers intact.
  if (const auto header = response->header("content-type")) out.content_type = std::string(*header);
  return out;
}

}  // namespace

std::string_view extension_for(std::optional<std::string_view> content_type) {
  if (!content_type) return "bin";
  // The whole header is tested, parameters included: a non-ASCII byte after the ";" also gives
  // "bin".
  const bool visible = std::all_of(content_type->begin(), content_type->end(),
                                   [](char c) { return c == '\t' || (c >= 0x20 && c < 0x7F); });
  if (!visible) return "bin";
  // Without a ";" `find` gives npos and `substr` keeps the whole text. "image/png ; q=1" leaves
  // "image/png " here and "image/png" after the trim.
  std::string_view essence = content_type->substr(0, content_type->find(';'));
  const auto first = essence.find_first_not_of(" \t");
  // A header such as "; charset=utf-8" has no media type. Without this return, `substr` would be
  // called with npos and throw.
  if (first == std::string_view::npos) return "bin";
  essence = essence.substr(first, essence.find_last_not_of(" \t") - first + 1);
  for (const auto& [type, extension] : extensions) {
    if (type == essence) return extension;
  }
  return "bin";
}

Result<std::filesystem::path> fetch_file(App& app, std::string_view path) {
  auto fetched = download(app, path, On401::retry);
  if (!fetched) return fail(fetched.error());
  const std::string name = concat(random_token(12), ".", extension_for(fetched->content_type));
  return write_temp_file(name, fetched->body);
}

Result<std::uint64_t> save_file(App& app, std::string_view path, const std::filesystem::path& dest, Replace replace) {
  const auto taken = [&] {
    std::error_code ignored;
    return replace == Replace::no && std::filesystem::exists(dest, ignored);
  };
  // This first look spares a whole download when the answer is already known.
  if (taken()) return fail(api_error(0, "exists", "A file of that name is already there."));
  auto fetched = download(app, path, On401::fail);
  if (!fetched) return fail(fetched.error());
  // the download may take a while: look again before writing
  if (taken()) return fail(api_error(0, "exists", "A file of that name is already there."));
  const std::string& body = fetched->body;
  const Status written = write_whole_file(dest, {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
  if (!written) return fail(written.error());
  return body.size();
}

namespace {

constexpr ArgSpec api_fetch_file_args[] = {{"path", ArgType::text}};
Result<Json> api_fetch_file(App& app, const Args& args) {
  auto file = fetch_file(app, args.text("path"));
  if (!file) return fail(file.error());
  return file->string();
}

// `replace` false: never write over a file (for callers that did not ask the user first); absent: true.
constexpr ArgSpec api_save_file_args[] = {
    {"path", ArgType::text}, {"dest", ArgType::text}, {"replace", ArgType::boolean_or_null}};
Result<Json> api_save_file(App& app, const Args& args) {
  // An absent `replace` and an explicit null both count as true.
  const bool replace = args.boolean_or_null("replace").value_or(true);
  return save_file(app, args.text("path"), args.text("dest"), replace ? Replace::yes : Replace::no);
}

}  // namespace

constexpr Command api_fetch_file_command{"api_fetch_file", Runs::task, Rejects::error_object, api_fetch_file_args,
                                         api_fetch_file};
constexpr Command api_save_file_command{"api_save_file", Runs::task, Rejects::error_object, api_save_file_args,
                                        api_save_file};

}  // namespace hv
