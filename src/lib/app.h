// What every command handler reaches: the platform's window shell, the runtime, the session and the
// services that reach beyond the process (the service's HTTP client, the keychain, the browser).
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "lib/platform.h"
#include "lib/runtime.h"
#include "lib/window_rules.h"

namespace hv {

class AuthState;   // src/server/auth_state.h
class HttpClient;  // src/server/http_client.h

struct App {
  WindowShell& shell;
  Runtime& runtime;
  Revealer& revealer;  // the file manager, for `drive_reveal`
  AuthState& auth;     // the one sign-in session, shared by every service command
  HttpClient& http;
  Keychain& keychain;
  Opener& opener;
  PrefsRebuild prefs{};  // the preferences window waiting for its old one to go
  // How a transfer waits before it tries again (the upload's back-off); tests make it instant.
  std::function<void(std::chrono::milliseconds)> pause = [](std::chrono::milliseconds wait) {
    std::this_thread::sleep_for(wait);
  };
};

}  // namespace hv
