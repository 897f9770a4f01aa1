#include "lib/json.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hv {
namespace {

// Builds the value from the parser's events. Members are appended to their object as they come, so a
// large object takes linear time (the ordered object's own insertion looks for the key among all the
// members before it); a repeated key keeps its first place and takes the last value, as it would there.
class Builder {
 public:
  explicit Builder(int max_depth) : max_depth_(max_depth) {}

  bool null() { return add(Json(nullptr)); }
  bool boolean(bool value) { return add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return add(Json(value)); }
  bool string(Json::string_t& value) { return add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool key(Json::string_t& key) {
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    failure_ = JsonFailure{position};
    return false;
  }

  std::expected<Json, JsonFailure> result() && {
    if (failure_) return std::unexpected(*failure_);
    return std::move(root_);
  }

 private:
  // Past this many members an object keeps an index of its keys, for the repeated-key check.
  static constexpr std::size_t indexed_from = 16;

  struct Open {
    Json value;
    std::string key;  // of the member whose value comes next, in an object
    std::unordered_map<std::string, std::size_t> index;
  };

  // The containers still open are the depth reached so far; this one would be one more.
  bool open(Json container) {
    if (open_.size() >= static_cast<std::size_t>(max_depth_)) {
      failure_ = JsonFailure{std::nullopt};
      return false;
    }
    open_.push_back(Open{std::move(container), {}, {}});
    return true;
  }

  bool close() {
    Json value = std::move(open_.back().value);
    open_.pop_back();
    return add(std::move(value));
  }

  bool add(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Open& parent = open_.back();
    if (parent.value.is_array()) {
      parent.value.get_ref<Json::array_t&>().push_back(std::move(value));
      return true;
    }
    auto& members = static_cast<Json::object_t::Container&>(parent.value.get_ref<Json::object_t&>());
    if (const auto at = find(parent, members)) {
      members[*at].second = std::move(value);
      return true;
    }
    if (!parent.index.empty() || members.size() + 1 >= indexed_from) {
      if (parent.index.empty()) {
        for (std::size_t i = 0; i < members.size(); ++i) parent.index.emplace(members[i].first, i);
      }
      parent.index.emplace(parent.key, members.size());
    }
    members.emplace_back(std::move(parent.key), std::move(value));
    return true;
  }

  static std::optional<std::size_t> find(const Open& parent, const Json::object_t::Container& members) {
    if (!parent.index.empty()) {
      const auto it = parent.index.find(parent.key);
      return it == parent.index.end() ? std::nullopt : std::optional(it->second);
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (members[i].first == parent.key) return i;
    }
    return std::nullopt;
  }

  int max_depth_;
  std::vector<Open> open_;
  Json root_;
  std::optional<JsonFailure> failure_;
};

}  // namespace

std::expected<Json, JsonFailure> parse_json_within(std::string_view text, int max_depth) {
  Builder builder(max_depth);
  Json::sax_parse(text, &builder);
  return std::move(builder).result();
}

}  // namespace hv
