// The keychain on Linux: the desktop's Secret Service (GNOME Keyring, KWallet) through libsecret.
// Items are generic passwords with the attributes "service" and "account". It never asks the user
// to unlock anything: a locked keyring is reported as a failure.
#pragma once

#include <mutex>

#include "lib/platform.h"

namespace hv::linux_shell {

class SecretKeychain final : public Keychain {
 public:
  std::expected<std::optional<std::string>, std::string> find(std::string_view service,
                                                              std::string_view account) override;
  std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                         std::string_view secret) override;
  std::expected<void, std::string> remove(std::string_view service, std::string_view account) override;

 private:
  std::mutex mutex_;  // one conversation with the service at a time
};

}  // namespace hv::linux_shell
