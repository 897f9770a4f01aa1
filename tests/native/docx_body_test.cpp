/*
 * Checks how the text of a Word document's body is drawn from its XML, both for whole strings and
 * for input that arrives in pieces. Fixed cases pin down the rules for paragraphs, tabs, tags and
 * entities. A slow reference written here then serves as the yardstick for random input fed to
 * DocxBody in small cuts, where finish() comes after the last feed(). The last test covers the
 * length limit given to the constructor.
 */
#include "drive/docx_body.h"

#include <gtest/gtest.h>

#include <random>

namespace hv::drive {
namespace {

TEST(DocxBody, ParagraphsTabsTagsAndEntities) {
  struct Case {
    std::string xml;
    std::string text;
  };
  const Case cases[] = {
      {"<w:p><w:r><w:t>A</w:t></w:r></w:p><w:p><w:r><w:tab/><w:t>B</w:t></w:r></w:p>", "A\n\tB\n"},
      {"<w:p><w:r><w:t>Smith &amp; Sons</w:t></w:r></w:p>", "Smith & Sons\n"},
      {"<w:t>&amp;lt; stays &lt;</w:t>", "&lt; stays <"},  // decoded once: the stored &amp;lt; shows &lt;
      {"<w:t>&quot;Q&quot; &apos;a&apos; &gt; &#169; &copy; &amp</w:t>", "\"Q\" 'a' > &#169; &copy; &amp"},
      {"<w:t xml:space=\"preserve\"> lead</w:t><w:br/><w:t>line</w:t>", " leadline"},
      {"stray > and <unclosed tag", "stray  and "},
      {"<w:tab/ ><w:tab/>&&amp;", "\t&&"},
      {"</w:p></w:p>", "\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(docx_body_text(c.xml), c.text) << c.xml;
}

// The reading in plain steps over the whole part, as a reference for the reading in pieces.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // Moving on by the length of the replacement keeps inserted text from being searched again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}
std::string reference(std::string xml) {
  // Paragraph ends and tabs are turned into characters first, because the stripping below would
  // remove them along with the other tags.
  xml = replace_all(replace_all(std::move(xml), "</w:p>", "\n"), "<w:tab/>", "\t");
  std::string stripped;
  bool in_tag = false;
  for (char c : xml) {
    // A '>' outside a tag is dropped too, and an unclosed '<' swallows the rest.
    if (c == '<')
      in_tag = true;
    else if (c == '>')
      in_tag = false;
    else if (!in_tag)
      stripped += c;
  }
  std::string out;
  const std::pair<std::string_view, char> entities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  // One pass decodes each entity once: "&amp;lt;" gives '&', the position moves on by 5, and "lt;"
  // is copied as it stands.
  for (std::size_t at = 0; at < stripped.size();) {
    bool decoded = false;
    for (const auto& [name, c] : entities) {
      if (std::string_view(stripped).substr(at).starts_with(name)) {
        out += c;
        at += name.size();
        decoded = true;
        break;
      }
    }
    if (!decoded) out += stripped[at++];
  }
  return out;
}

TEST(DocxBody, PiecesOfAnySizeGiveTheTextOfTheWhole) {
  // Fragments such as "</w:" and "&am" may or may not join with the next token into something
  // meaningful.
  const std::string_view tokens[] = {"</w:p>", "<w:tab/>", "</w:", "<w:ta",    "<",      ">", "&amp;",
                                     "&am",    "&lt;",     "&gt;", "&quot;",   "&apos;", "&", "a",
                                     " ",      "w:p",      "/>",   "\xC3\xBC", "t>"};
  // The fixed seed repeats the same inputs on every run, so a failure can be reproduced.
  std::mt19937 random(20240611);
  for (int round = 0; round < 2000; ++round) {
    std::string xml;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) xml += tokens[random() % std::size(tokens)];
    DocxBody body(std::numeric_limits<std::size_t>::max());
    for (std::size_t at = 0; at < xml.size();) {
      // Cuts of 1 to 7 bytes can split a tag, an entity or the two bytes of ü; substr shortens the
      // last one.
      const std::size_t piece = 1 + random() % 7;
      body.feed(std::string_view(xml).substr(at, piece));
      at += piece;
    }
    ASSERT_EQ(body.finish(), reference(xml)) << xml;
  }
}

TEST(DocxBody, SaysWhenTheTextIsLongEnough) {
  // Exactly ten characters don't count as enough; the eleventh does.
  DocxBody body(10);
  body.feed("<w:t>0123456789</w:t>");
  EXPECT_FALSE(body.enough());
  body.feed("<w:t>X</w:t>");
  EXPECT_TRUE(body.enough());
}

}  // namespace
}  // namespace hv::drive
