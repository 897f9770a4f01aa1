/*
 * Builds error values and turns them into JSON. The builders leave duplicate_of empty, so it has
 * to be set afterwards by whoever knows of a duplicate.
 */
#include "lib/api_error.h"

namespace hv {

ApiError api_error(std::uint16_t status, std::string_view code, std::string_view message) {
  return ApiError{status, std::string(code), std::string(message), std::nullopt};
}

ApiError api_error_owned(std::uint16_t status, std::string code, std::string message) {
  return ApiError{status, std::move(code), std::move(message), std::nullopt};
}

ApiError api_error_from_io(std::string_view code, std::error_code error) {
  return ApiError{0, std::string(code), error.message(), std::nullopt};
}

Json api_error_to_json(const ApiError& error) {
  Json out = {{"status", error.status}, {"code", error.code}, {"message", error.message}};
  // Without a duplicate the key is left out altogether, not written as null.
  if (error.duplicate_of) out["duplicateOf"] = *error.duplicate_of;
  return out;
}

}  // namespace hv
