/*
 * A ticket lock: `lock` draws a number and waits until `serving_` reaches it, and destroying the
 * `Lock` advances `serving_` by one, which admits the next in line.
 */
#include "server/auth_state.h"

namespace hv {

AuthState::Lock::~Lock() {
  if (state_) state_->release();
}

AuthState::Lock AuthState::lock() {
  std::unique_lock guard(mutex_);
  const std::uint64_t ticket = next_ticket_++;
  turn_.wait(guard, [&] { return serving_ == ticket; });
  return Lock(*this);
}

bool AuthState::settle_within(std::chrono::milliseconds wait) {
  std::unique_lock guard(mutex_);
  return turn_.wait_for(guard, wait, [&] { return serving_ == next_ticket_; });
}

void AuthState::release() {
  {
    std::lock_guard guard(mutex_);
    ++serving_;
  }
  // Waiters wait for different tickets, so waking just one could miss the one whose turn it is.
  turn_.notify_all();
}

}  // namespace hv
