// A file manager without a desktop: records what it was asked to show.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lib/platform.h"

namespace hv::test {

struct Revealed {
  std::filesystem::path folder;
  std::optional<std::filesystem::path> select;
  friend bool operator==(const Revealed&, const Revealed&) = default;
};

class FakeRevealer : public Revealer {
 public:
  std::optional<std::string> reveal(const std::filesystem::path& folder,
                                    const std::optional<std::filesystem::path>& select) override {
    shown.push_back({folder, select});
    return refusal;
  }

  std::vector<Revealed> shown;
  std::optional<std::string> refusal;  // what it answers, when set
};

}  // namespace hv::test
