#include "lib/json.h"

namespace hv {
namespace {
struct TooDeep {};
}  // namespace

std::expected<Json, JsonFailure> parse_json_within(std::string_view text, int max_depth) {
  try {
    return Json::parse(text, [max_depth](int depth, Json::parse_event_t, Json&) {
      if (depth > max_depth) throw TooDeep{};
      return true;
    });
  } catch (const Json::parse_error& error) {
    return std::unexpected(JsonFailure{error.byte});
  } catch (const TooDeep&) {
    return std::unexpected(JsonFailure{std::nullopt});
  }
}

}  // namespace hv
