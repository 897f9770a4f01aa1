// A keychain in memory, whose reads or writes can be made to fail.
#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "lib/platform.h"

namespace hv::test {

class MemoryKeychain final : public Keychain {
 public:
  std::expected<std::optional<std::string>, std::string> find(std::string_view service,
                                                              std::string_view account) override;
  std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                         std::string_view secret) override;
  std::expected<void, std::string> remove(std::string_view service, std::string_view account) override;

  // While set, every find (or store) fails with this text.
  void fail_finds(std::optional<std::string> text);
  void fail_stores(std::optional<std::string> text);

  // The stored secret of the application's entry for `account`.
  std::optional<std::string> secret(std::string_view account) const;
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::string> items_;
  std::optional<std::string> find_failure_;
  std::optional<std::string> store_failure_;
};

}  // namespace hv::test
