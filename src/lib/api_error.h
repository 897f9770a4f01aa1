// The error value of every command outside the window commands, and the result type that carries it.
#pragma once

#include <cerrno>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "lib/json.h"

namespace hv {

struct ApiError {
  std::uint16_t status = 0;          // the service's HTTP status; 0 for local failures
  std::string code;                  // short lower-case identifier, or the service's own code
  std::string message;               // a sentence for the user, or the underlying error's text
  std::optional<Json> duplicate_of;  // only when the service reported a duplicate

  friend bool operator==(const ApiError&, const ApiError&) = default;
};

template <class T>
using Result = std::expected<T, ApiError>;

using Status = Result<void>;

ApiError api_error(std::uint16_t status, std::string_view code, std::string_view message);
ApiError api_error_owned(std::uint16_t status, std::string code, std::string message);
// Status 0, the caller's code ("drive", "file", ...) and the system's text for the error.
ApiError api_error_from_io(std::string_view code, std::error_code error);
// The error of the calling thread's last failed system call.
inline std::error_code last_error() { return {errno, std::generic_category()}; }
Json api_error_to_json(const ApiError& error);
// "file" "That isn't a file.": a pipe, a device or anything else but a regular file where one is needed.
inline ApiError not_a_file_error() { return api_error(0, "file", "That isn't a file."); }

inline std::unexpected<ApiError> fail(ApiError error) { return std::unexpected(std::move(error)); }

}  // namespace hv
