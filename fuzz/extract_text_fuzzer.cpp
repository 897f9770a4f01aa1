// Feeds `extract_text` files of every kind it reads (see extract_text_input.h). Whatever a file
// holds, extraction must answer a text or an error, never crash, and a text must be valid UTF-8
// within the cut.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "drive/text_extraction.h"
#include "fuzz/extract_text_input.h"
#include "lib/utf8.h"

namespace {

const std::filesystem::path& scratch_folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::exists(memory) ? memory : std::filesystem::temp_directory_path();
    auto path = base / ("hv-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const auto file = hv::fuzz::write_extract_text_input(scratch_folder(), {data, size});
  const auto text = hv::drive::extract_text(file);
  if (text && (text->size() > hv::drive::text_limit || !hv::is_valid_utf8(*text))) {
    std::fprintf(stderr, "extract_text answered %zu bytes of %s text\n", text->size(),
                 hv::is_valid_utf8(*text) ? "valid" : "invalid");
    std::abort();
  }
  return 0;
}
