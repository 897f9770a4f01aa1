/*
 * Turns the JSON arguments of a call into typed values and hands them out again by key. Args::read
 * walks the declarations, checks each value and stores it as the variant alternative that belongs
 * to its declared type; the getters go through get, which insists on that same alternative. A
 * Reader, made anew for each declaration, words the rejections, so that they name both the command
 * and the key.
 */
#include "lib/args.h"

#include <cstdint>
#include <stdexcept>

#include "lib/text.h"

namespace hv {
namespace {

using Read = std::expected<void, std::string>;

// Holds views only, so it must not outlive the command name and the declaration it was made from.
struct Reader {
  std::string_view command;
  std::string_view key;

  std::unexpected<std::string> rejection(std::string_view reason) const {
    return std::unexpected(concat("invalid args `", key, "` for command `", command, "`: ", reason));
  }
  // For the key path of drive_text this gives "invalid args `path` for command `drive_text`:
  // command drive_text missing required key path".
  std::unexpected<std::string> missing() const {
    return rejection(concat("command ", command, " missing required key ", key));
  }
  std::unexpected<std::string> mismatch(const Json& value, std::string_view expected) const {
    return rejection(concat("invalid type: ", describe(value), ", expected ", expected));
  }
};

// An empty array is accepted and gives an empty vector; the first bad item ends the reading, and
// the bytes gathered so far are dropped.
std::expected<std::vector<std::uint8_t>, std::string> read_bytes(const Reader& reader, const Json& value) {
  if (!value.is_array()) return reader.mismatch(value, "a sequence");
  std::vector<std::uint8_t> out;
  out.reserve(value.size());
  for (const auto& item : value) {
    // Parsed numbers are unsigned when not negative; built ones may be signed.
    const bool in_range = item.is_number_unsigned()  ? item.get<std::uint64_t>() <= 255
                          : item.is_number_integer() ? item.get<std::int64_t>() >= 0 && item.get<std::int64_t>() <= 255
                                                     : false;
    if (in_range) {
      out.push_back(static_cast<std::uint8_t>(item.get<std::int64_t>()));
    } else if (item.is_number_integer()) {
      // A whole number out of range, such as 256 or -1, is a wrong value; 1.5 or a string goes to
      // the branch below as a wrong type.
      return reader.rejection(concat("invalid value: ", describe(item), ", expected u8"));
    } else {
      return reader.mismatch(item, "u8");
    }
  }
  return out;
}

}  // namespace

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case Json::value_t::number_integer:
      return concat("integer `", value.get<std::int64_t>(), "`");
    case Json::value_t::number_unsigned:
      return concat("integer `", value.get<std::uint64_t>(), "`");
    case Json::value_t::number_float:
      return concat("floating point `", value.dump(), "`");
    case Json::value_t::string:
      // The replace handler keeps dump from throwing on text that is not valid UTF-8, so the
      // rejection can still be worded.
      return "string " + value.dump(-1, ' ', false, Json::error_handler_t::replace);
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::object:
      return "map";
    // Binary and discarded values end here, having no case of their own.
    default:
      return "unsupported value";
  }
}

std::expected<Args, std::string> Args::read(std::string_view command, std::span<const ArgSpec> specs, Json given,
                                            std::string window) {
  Args out;
  out.window_ = std::move(window);
  // The stored keys are views taken from specs, so the text they point at must outlive the Args.
  out.values_.reserve(specs.size());
  for (const ArgSpec& declared : specs) {
    const Reader reader{command, declared.key};
    Json* value = nullptr;
    // If given is not an object, value stays null for each declaration: a required key is refused
    // as missing, an optional one reads as nothing.
    if (given.is_object()) {
      const auto it = given.find(declared.key);
      if (it != given.end()) value = &it.value();
    }
    switch (declared.type) {
      case ArgType::text:
        if (!value) return reader.missing();
        if (!value->is_string()) return reader.mismatch(*value, "a string");
        // The string is moved out of given, which this call owns, so a long text is not copied.
        out.values_.emplace_back(declared.key, std::move(value->get_ref<std::string&>()));
        break;
      case ArgType::text_or_null:
        if (!value || value->is_null()) {
          // The empty optional is spelled out with its type because that type picks the variant
          // alternative, which text_or_null later asks for.
          out.values_.emplace_back(declared.key, std::optional<std::string>());
        } else if (value->is_string()) {
          out.values_.emplace_back(declared.key, std::optional<std::string>(std::move(value->get_ref<std::string&>())));
        } else {
          return reader.mismatch(*value, "a string");
        }
        break;
      case ArgType::any:
        if (!value) return reader.missing();
        out.values_.emplace_back(declared.key, std::move(*value));
        break;
      case ArgType::any_or_null:
        // A missing key and an explicit null are stored alike, so the command cannot tell them
        // apart.
        out.values_.emplace_back(declared.key, value ? std::move(*value) : Json(nullptr));
        break;
      case ArgType::boolean:
        if (!value) return reader.missing();
        if (!value->is_boolean()) return reader.mismatch(*value, "a boolean");
        out.values_.emplace_back(declared.key, value->get<bool>());
        break;
      case ArgType::boolean_or_null:
        if (value && !value->is_null() && !value->is_boolean()) return reader.mismatch(*value, "a boolean");
        // Both branches give an optional<bool>. A plain bool would be stored as another
        // alternative and make boolean_or_null throw.
        out.values_.emplace_back(declared.key,
                                 value && value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt);
        break;
      case ArgType::integer_or_null:
        // A number written as 5.0 is parsed as floating point and is refused here, although its
        // value is whole.
        if (value && !value->is_null() && !value->is_number_integer()) return reader.mismatch(*value, "an integer");
        // Whole numbers beyond the signed range count as the largest one.
        out.values_.emplace_back(declared.key, !value || value->is_null() ? std::optional<std::int64_t>()
                                               : value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX
                                                   ? std::optional<std::int64_t>(INT64_MAX)
                                                   : std::optional(value->get<std::int64_t>()));
        break;
      case ArgType::bytes: {
        if (!value) return reader.missing();
        auto bytes = read_bytes(reader, *value);
        if (!bytes) return std::unexpected(std::move(bytes.error()));
        out.values_.emplace_back(declared.key, std::move(*bytes));
        break;
      }
    }
  }
  return out;
}

// Searches the entries in declared order. The reference it answers points into this Args and must
// not be used after it is gone.
template <class T>
const T& Args::get(std::string_view key) const {
  for (const auto& [name, value] : values_) {
    if (name != key) continue;
    // The alternative must match exactly: text() on a key declared text_or_null throws even when a
    // string was given.
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw std::logic_error(concat("the argument `", key, "` was read as another type than it was declared"));
  }
  throw std::logic_error(concat("the argument `", key, "` was read but not declared"));
}

const std::string& Args::text(std::string_view key) const { return get<std::string>(key); }
const std::optional<std::string>& Args::text_or_null(std::string_view key) const {
  return get<std::optional<std::string>>(key);
}
// Serves both any and any_or_null.
const Json& Args::json(std::string_view key) const { return get<Json>(key); }
const std::vector<std::uint8_t>& Args::bytes(std::string_view key) const { return get<std::vector<std::uint8_t>>(key); }
bool Args::boolean(std::string_view key) const { return get<bool>(key); }
std::optional<bool> Args::boolean_or_null(std::string_view key) const { return get<std::optional<bool>>(key); }
std::optional<std::int64_t> Args::integer_or_null(std::string_view key) const {
  return get<std::optional<std::int64_t>>(key);
}

}  // namespace hv
