// A test against the stand-in service: an App whose session can be restored from a refresh token
// that the service gave earlier, and short ways to call commands.
#pragma once

#include <gtest/gtest.h>

#include "build_settings.h"
#include "support/test_app.h"
#include "support/test_service.h"

namespace hv::test {

class ServiceTest : public ::testing::Test {
 protected:
  // Stores a refresh token of the service, as an earlier run would have, and restores the session.
  void restore_session() {
    ASSERT_TRUE(t.memory_keychain.store(build::identifier, service.origin(), service.new_refresh_token()));
    const Reply restored = t.dispatch("auth_restore", {{"server", service.origin()}});
    ASSERT_TRUE(restored.ok) << restored.value.dump();
    ASSERT_EQ(restored.value, true);
  }

  Reply request(std::string method, std::string path, Json body = nullptr) {
    return t.dispatch("api_request",
                      {{"method", std::move(method)}, {"path", std::move(path)}, {"body", std::move(body)}});
  }

  std::string access_token() {
    auto locked = t.auth.lock();
    return locked->token ? locked->token->value : std::string();
  }

  TestService service;
  TestApp t;
};

}  // namespace hv::test
