/*
 * Tests the two checks on a request's parts: the path must stay under the API's prefix, and the
 * method must be an HTTP token, which comes back in upper case.
 */
#include "server/api_path.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(ApiPath, OnlyPathsThatStayUnderTheApi) {
  // Dots count only as whole path segments: "..x" and "a.b" are plain names, and those after "?"
  // or "#" are not part of the path.
  for (const char* path : {"/api/v1/", "/api/v1/matters", "/api/v1/matters/a%2Fb?x=../y", "/api/v1/files/..x",
                           "/api/v1/a.b/c", "/api/v1/x#../.."}) {
    EXPECT_TRUE(check_api_path(path)) << path;
  }
  // Dot segments are refused in encoded form too, in either case and half encoded, as are those
  // set off by "%2f" or a backslash.
  for (const char* path :
       {"/api/v1", "/API/v1/x", "api/v1/x", "", "https://evil.example/api/v1/", "/api/v2/x", "/api/v1/../x",
        "/api/v1/..", "/api/v1/./x", "/api/v1/%2e%2e/x", "/api/v1/%2E%2e/x", "/api/v1/.%2e/x",
        "/api/v1/x/..%2f..%2fadmin", "/api/v1/..\\admin", "/api/v1/a/%2e", "/api/v1/../../auth/revoke?x=1"}) {
    const Status checked = check_api_path(path);
    ASSERT_FALSE(checked) << path;
    EXPECT_EQ(checked.error(), (ApiError{0, "bad_path", "Only Desktop API paths are allowed.", std::nullopt}));
  }
}

TEST(ApiPath, MethodsAreHttpTokensInUpperCase) {
  // Only letters change; digits and token punctuation pass through as they are.
  const std::pair<const char*, const char*> accepted[] = {{"patch", "PATCH"},
                                                          {"Get", "GET"},
                                                          {"PURGE", "PURGE"},
                                                          {"m-search", "M-SEARCH"},
                                                          {"x!#$%&'*+.^_`|~1", "X!#$%&'*+.^_`|~1"}};
  for (const auto& [method, sent] : accepted) EXPECT_EQ(http_method(method).value_or("refused"), sent) << method;
  for (const char* method : {"", "GE T", "GET\r\nX: y", "GÉT", "(GET)", "GET/"}) {
    const auto checked = http_method(method);
    ASSERT_FALSE(checked) << method;
    EXPECT_EQ(checked.error(), (ApiError{0, "bad_method", "Unknown method.", std::nullopt}));
  }
}

}  // namespace
}  // namespace hv
