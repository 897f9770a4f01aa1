// `api_upload` of a 100 MB file to the loopback stand-in service, through the dispatcher as a page
// calls it (hashing included), beside the curl command line sending the same bytes as `curl -T` of the
// same 4 MiB chunks to the same endpoint and completing the upload; and the upload's SHA-256 of the
// file beside `openssl dgst -sha256`. Every figure is the median of several rounds, the sides taking
// turns; each upload changes the file's first bytes so that the service sees a new file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/loopback_bench.h"
#include "support/test_app.h"
#include "transfer/upload_file.h"

namespace {

namespace fs = std::filesystem;
using hv::bench::Clock;
using hv::bench::median;
using hv::bench::millis;

constexpr std::uint64_t file_size = hv::largest_upload;
constexpr std::uint64_t chunk_size = 4'194'304;
constexpr std::string_view matter_path = "/api/v1/matters/bench/uploads";

int fail(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return 1;
}

bool write_random_file(const fs::path& file) {
  std::mt19937_64 random(7);
  std::vector<std::uint64_t> block(std::size_t{1} << 17);
  std::ofstream out(file, std::ios::binary);
  for (std::uint64_t written = 0; written < file_size && out; written += block.size() * sizeof block[0]) {
    for (auto& word : block) word = random();
    out.write(reinterpret_cast<const char*>(block.data()),
              static_cast<std::streamsize>(block.size() * sizeof block[0]));
  }
  return static_cast<bool>(out);
}

// New first eight bytes: a file the service has not seen.
bool stamp(const fs::path& file, std::uint64_t mark) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::pwrite(fd, &mark, sizeof mark, 0) == static_cast<ssize_t>(sizeof mark);
  return ::close(fd) == 0 && written;
}

// The file cut into chunk files in `folder`, for curl to send one by one.
bool write_chunks(const fs::path& file, const fs::path& folder, std::vector<fs::path>& chunks) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  chunks.clear();
  for (std::uint64_t offset = 0; offset < file_size; offset += chunk_size) {
    bytes.resize(std::min(chunk_size, file_size - offset));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    chunks.push_back(folder / ("chunk-" + std::to_string(chunks.size())));
    std::ofstream out(chunks.back(), std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  return true;
}

// Milliseconds of a shell command's run with `input` on its standard input and its output discarded;
// negative when it failed.
double run_timed(const std::string& command, const std::string& input = "") {
  const auto start = Clock::now();
  FILE* process = popen((command + " >/dev/null").c_str(), "w");
  if (!process) return -1;
  std::fputs(input.c_str(), process);
  const int status = pclose(process);
  const double elapsed = millis(Clock::now() - start);
  return status == 0 ? elapsed : -1;
}

// curl's options (on its standard input, so that the token is on no command line): one PUT per chunk
// file at its offset, then the complete request.
std::string curl_config(const std::string& upload_url, const std::string& token, const std::vector<fs::path>& chunks) {
  const std::string authorization = "header = \"authorization: Bearer " + token + "\"\n";
  std::string config = authorization + "header = \"content-type: application/octet-stream\"\n";
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    config += "upload-file = \"" + chunks[k].string() + "\"\nurl = \"" + upload_url +
              "?offset=" + std::to_string(k * chunk_size) + "\"\noutput = \"/dev/null\"\n";
  }
  return config + "next\n" + authorization + "header = \"content-type: application/json\"\ndata = \"{}\"\nurl = \"" +
         upload_url + "/complete\"\n";
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 5;
  const hv::bench::ChildService service;
  if (service.port() == 0) return fail("the stand-in service did not start");
  const std::string origin = service.origin();

  std::error_code error;
  const fs::path folder = fs::temp_directory_path() / ("hv-upload-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder, error);
  if (error) return fail("no temporary folder: " + error.message());
  struct Cleanup {
    fs::path folder;
    ~Cleanup() { fs::remove_all(folder); }
  } cleanup{folder};
  const fs::path file = folder / "evidence.bin";
  if (!write_random_file(file)) return fail("could not write the test file");

  hv::test::TestApp t;
  if (!t.dispatch("auth_sign_in", {{"server", origin}}).ok) return fail("could not sign in");
  std::string token;
  {
    auto locked = t.auth.lock();
    token = locked->token->value;
  }

  std::vector<double> ours, curl, curl_start, hashing, openssl, openssl_start;
  std::vector<fs::path> chunks;
  std::uint64_t mark = 1;
  for (int round = 0; round < rounds; ++round) {
    if (!stamp(file, mark++)) return fail("could not change the test file");
    const auto start = Clock::now();
    const hv::Reply uploaded = t.dispatch("api_upload", {{"id", "up-bench"},
                                                         {"matterId", "bench"},
                                                         {"file", file.string()},
                                                         {"fields", {{"custodian", nullptr}, {"source", nullptr}}}});
    ours.push_back(millis(Clock::now() - start));
    if (!uploaded.ok) return fail("api_upload failed: " + uploaded.value.dump());

    // curl: the same endpoint and chunks; the start (and the hashing it needs) is not timed.
    if (!stamp(file, mark++) || !write_chunks(file, folder, chunks)) return fail("could not cut the test file");
    const auto digest = hv::hash_upload_file(file);
    if (!digest) return fail(digest.error().message);
    const hv::Reply started = t.dispatch("api_request", {{"method", "POST"},
                                                         {"path", matter_path},
                                                         {"body",
                                                          {{"filename", "evidence.bin"},
                                                           {"size", file_size},
                                                           {"sha256", *digest},
                                                           {"mimeType", "application/octet-stream"}}}});
    if (!started.ok) return fail("the start failed: " + started.value.dump());
    const std::string upload_url =
        origin + std::string(matter_path) + "/" + started.value["uploadId"].get<std::string>();
    curl.push_back(run_timed("curl --silent --fail --config -", curl_config(upload_url, token, chunks)));
    if (curl.back() < 0) return fail("curl failed");
    curl_start.push_back(run_timed("curl --silent --fail " + origin + "/api/v1/meta"));

    const auto hash_start = Clock::now();
    if (!hv::hash_upload_file(file)) return fail("hashing failed");
    hashing.push_back(millis(Clock::now() - hash_start));
    openssl.push_back(run_timed("openssl dgst -sha256 " + file.string()));
    openssl_start.push_back(run_timed("openssl dgst -sha256 /dev/null"));
    if (openssl.back() < 0 || openssl_start.back() < 0) return fail("openssl failed");
  }

  const double mb = static_cast<double>(file_size) / 1e6;
  const double ours_ms = median(ours);
  const double curl_ms = median(curl) - median(curl_start);
  const double hash_ms = median(hashing);
  const double openssl_ms = median(openssl) - median(openssl_start);
  std::printf("Upload of %.1f MB (%llu bytes) in 4 MiB chunks to the loopback stand-in service; medians of %d rounds\n",
              mb, static_cast<unsigned long long>(file_size), rounds);
  std::printf("  api_upload through the dispatcher (hashing included)   %8.1f ms   %7.1f MB/s\n", ours_ms,
              mb / ours_ms * 1e3);
  std::printf(
      "  curl -T of the same chunks, and the complete request   %8.1f ms   %7.1f MB/s   (start-up of %.1f ms taken "
      "off)\n",
      curl_ms, mb / curl_ms * 1e3, median(curl_start));
  std::printf("  throughput ratio, ours to curl                          %8.2f           (aim: at least 0.80)\n",
              curl_ms / ours_ms);
  std::printf("SHA-256 of the same file, from the page cache\n");
  std::printf("  hash_upload_file                                        %8.1f ms   %7.1f MB/s\n", hash_ms,
              mb / hash_ms * 1e3);
  std::printf(
      "  openssl dgst -sha256                                    %8.1f ms   %7.1f MB/s   (start-up of %.1f ms taken "
      "off)\n",
      openssl_ms, mb / openssl_ms * 1e3, median(openssl_start));
  std::printf("  throughput ratio, ours to openssl                       %8.2f           (aim: at least 0.90)\n",
              openssl_ms / hash_ms);
  return 0;
}
