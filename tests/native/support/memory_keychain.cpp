/*
 * Keeps secrets in a map keyed by service and account, with one mutex guarding the map and both
 * failure texts. A failure text stays in force until it is replaced or cleared with nullopt.
 */
#include "support/memory_keychain.h"

#include "build_settings.h"

namespace hv::test {

std::expected<std::optional<std::string>, std::string> MemoryKeychain::find(std::string_view service,
                                                                            std::string_view account) {
  std::lock_guard lock(mutex_);
  // A set failure wins even when the item exists.
  if (find_failure_) return std::unexpected(*find_failure_);
  const auto it = items_.find({std::string(service), std::string(account)});
  // A missing item is a success holding an empty optional, distinct from the error above.
  if (it == items_.end()) return std::optional<std::string>();
  return std::optional<std::string>(it->second);
}

std::expected<void, std::string> MemoryKeychain::store(std::string_view service, std::string_view account,
                                                       std::string_view secret) {
  std::lock_guard lock(mutex_);
  if (store_failure_) return std::unexpected(*store_failure_);
  // Storing again under the same key replaces the old secret.
  items_[{std::string(service), std::string(account)}] = std::string(secret);
  return {};
}

std::expected<void, std::string> MemoryKeychain::remove(std::string_view service, std::string_view account) {
  std::lock_guard lock(mutex_);
  // Removing a missing item also succeeds.
  items_.erase({std::string(service), std::string(account)});
  return {};
}

void MemoryKeychain::fail_finds(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  find_failure_ = std::move(text);
}

void MemoryKeychain::fail_stores(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  store_failure_ = std::move(text);
}

std::optional<std::string> MemoryKeychain::secret(std::string_view account) const {
  std::lock_guard lock(mutex_);
  // Looks only under the application's own service name and ignores any failure set for `find`.
  const auto it = items_.find({build::identifier, std::string(account)});
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

std::size_t MemoryKeychain::size() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

}  // namespace hv::test
