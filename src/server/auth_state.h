// The sign-in session of the whole process: the service's origin and the current access token, behind
// a fair lock. The refresh token is not here: it lives in the keychain (see keychain_entry.h).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace hv {

// The uptime clock: monotonic, and on Linux it does not advance while the computer sleeps.
using UptimeClock = std::chrono::steady_clock;

struct AccessToken {
  std::string value;
  UptimeClock::time_point expires;  // the moment the token stops being used
};

// The fields that the lock guards. A present token implies a non-empty server.
struct Session {
  std::string server;  // the origin as check_server_address gives it; empty when signed out
  std::optional<AccessToken> token;
};

class AuthState {
 public:
  // Holds the lock, and with it the session, until it goes.
  class Lock {
   public:
    Lock(Lock&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Lock& operator=(Lock&&) = delete;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

    Session& operator*() const { return state_->session_; }
    Session* operator->() const { return &state_->session_; }

   private:
    friend class AuthState;
    explicit Lock(AuthState& state) : state_(&state) {}
    AuthState* state_;
  };

  AuthState() = default;
  AuthState(const AuthState&) = delete;
  AuthState& operator=(const AuthState&) = delete;

  // Waits for the lock and takes it. Waiters get it in the order in which they asked.
  Lock lock();

  // Waits, at most `wait`, until nobody holds the lock or waits for it; true when that came. Every
  // refresh and sign-out holds the lock until the keychain has its outcome, so the program's end uses
  // this not to cut one off after the service has replaced the stored refresh token.
  bool settle_within(std::chrono::milliseconds wait);

 private:
  void release();

  std::mutex mutex_;
  std::condition_variable turn_;
  std::uint64_t next_ticket_ = 0;
  std::uint64_t serving_ = 0;
  Session session_;
};

}  // namespace hv
