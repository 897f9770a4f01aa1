// How a fuzz input becomes a file for `extract_text`: its first byte chooses the extension (pdf,
// docx or txt), the rest is the file's content. Shared by the fuzzer and the test that replays the
// inputs kept as fixtures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace hv::fuzz {

inline std::filesystem::path write_extract_text_input(const std::filesystem::path& folder,
                                                      std::span<const std::uint8_t> input) {
  static constexpr const char* extensions[] = {"pdf", "docx", "txt"};
  const std::filesystem::path file = folder / (std::string("input.") + extensions[input[0] % 3]);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data() + 1), static_cast<std::streamsize>(input.size() - 1));
  return file;
}

}  // namespace hv::fuzz
