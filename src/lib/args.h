// A command's declared arguments, and reading a call's named arguments by that declaration. The
// arguments are read in their declared order; the first one that is missing or of the wrong type ends
// the call, before any work, with "invalid args `key` for command `name`: " and the reason.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "lib/json.h"

namespace hv {

enum class ArgType {
  text,             // a JSON string; null, a missing key or any other type is refused
  text_or_null,     // a JSON string, or nothing when the key is missing or null
  any,              // any JSON value, null included; the key must be present
  any_or_null,      // any JSON value; a missing key counts as null
  bytes,            // an array of integers from 0 to 255
  boolean,          // true or false; the key must be present
  boolean_or_null,  // true or false, or nothing when the key is missing or null
  integer_or_null,  // a whole number, or nothing when the key is missing or null
};

struct ArgSpec {
  std::string_view key;
  ArgType type;
};

// The arguments of one call, read and converted. Asking for a key the command did not declare, or
// with another type than declared, is a programming error: it throws, and the call's boundary turns
// that into the "internal" rejection.
class Args {
 public:
  // Reads `given` (the call's argument object, whose values it takes over) by `specs`; the rejection
  // text of the first argument that cannot be read.
  static std::expected<Args, std::string> read(std::string_view command, std::span<const ArgSpec> specs, Json given,
                                               std::string window);

  const std::string& text(std::string_view key) const;
  const std::optional<std::string>& text_or_null(std::string_view key) const;
  const Json& json(std::string_view key) const;
  const std::vector<std::uint8_t>& bytes(std::string_view key) const;
  bool boolean(std::string_view key) const;
  std::optional<bool> boolean_or_null(std::string_view key) const;
  std::optional<std::int64_t> integer_or_null(std::string_view key) const;
  // The label of the calling window.
  const std::string& window() const { return window_; }

 private:
  using Value = std::variant<std::string, std::optional<std::string>, Json, std::vector<std::uint8_t>, bool,
                             std::optional<bool>, std::optional<std::int64_t>>;
  template <class T>
  const T& get(std::string_view key) const;

  std::vector<std::pair<std::string_view, Value>> values_;
  std::string window_;
};

// How the reader describes a JSON value in a type mismatch ("integer `5`", "null", "a map", ...).
std::string describe(const Json& value);

}  // namespace hv
