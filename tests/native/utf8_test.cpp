/*
 * Checks three ways of handling UTF-8 that may be broken or cut: replacing bad bytes, shortening
 * text to a byte limit, and validating text that arrives in pieces. Special characters are spelled
 * as byte escapes, so the cases show exactly where a sequence breaks. The piecewise checker
 * carries state between calls, so its verdict is complete after finish().
 */
#include "lib/utf8.h"

#include <gtest/gtest.h>

namespace hv::drive {
namespace {

const std::string fffd = "\xEF\xBF\xBD";

TEST(Utf8, LossyReplacesEachMaximalInvalidPart) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC \xF0\x9F\x93\x84",
       "Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC \xF0\x9F\x93\x84"},
      {"a\xFF"
       "b",
       "a" + fffd + "b"},
      {"a\xE2\x82"
       "b",
       "a" + fffd + "b"},                               // a cut-off sequence is one replacement
      {"\xC0\xAF", fffd + fffd},                        // overlong lead bytes are never valid
      {"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
      {"end\xE2\x82", "end" + fffd},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_utf8_lossy(c.in), c.out) << c.in;
    // Valid text passes through unchanged and invalid text does not, so comparing input with
    // output gives the expected validity.
    EXPECT_EQ(is_valid_utf8(c.in), c.in == c.out) << c.in;
  }
  // The front of a longer text leaves a character that its end cuts off to what follows.
  EXPECT_EQ(to_utf8_lossy("end\xE2\x82", true), "end");
  // FF cannot begin a character, so it is replaced even when more text follows.
  EXPECT_EQ(to_utf8_lossy("end\xFF", true), "end" + fffd);
}

TEST(Utf8, CutKeepsWholeCharacters) {
  std::string text = std::string(399'999, 'a') + "\xE2\x82\xAC";  // the euro sign straddles byte 400,000
  cut_at_char_boundary(text, 400'000);
  EXPECT_EQ(text, std::string(399'999, 'a'));

  // 399,997 + 3 = 400,000: the last character ends exactly at the limit and stays.
  std::string exact = std::string(399'997, 'a') + "\xE2\x82\xAC";
  cut_at_char_boundary(exact, 400'000);
  EXPECT_EQ(exact.size(), 400'000u);

  std::string ascii(500'000, 'x');
  cut_at_char_boundary(ascii, 400'000);
  EXPECT_EQ(ascii.size(), 400'000u);
}

TEST(Utf8, CheckerAcceptsCharactersSplitAcrossPieces) {
  const std::string text =
      "a\xE2\x82\xAC"
      "b\xF0\x9F\x93\x84";
  // Tries each pair of split points, empty pieces included, so a character may be spread over
  // three pieces.
  for (std::size_t first = 0; first <= text.size(); ++first) {
    for (std::size_t second = first; second <= text.size(); ++second) {
      Utf8Checker checker;
      EXPECT_TRUE(checker.feed(std::string_view(text).substr(0, first)));
      EXPECT_TRUE(checker.feed(std::string_view(text).substr(first, second - first)));
      EXPECT_TRUE(checker.feed(std::string_view(text).substr(second)));
      EXPECT_TRUE(checker.finish()) << first << " " << second;
    }
  }
  Utf8Checker bad;
  EXPECT_TRUE(bad.feed("ok \xE2"));
  EXPECT_FALSE(bad.feed("\x28"));
  Utf8Checker unfinished;
  EXPECT_TRUE(unfinished.feed("ok \xE2\x82"));
  // The pieces so far were acceptable; only the end of input turns the missing third byte into an
  // error.
  EXPECT_FALSE(unfinished.finish());
}

}  // namespace
}  // namespace hv::drive
