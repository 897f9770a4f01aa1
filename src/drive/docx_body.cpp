/*
 * Turns markup into text through two chained stages, element patterns first and entities second,
 * whose held state lets a tag or an entity span two feeds.
 */
#include "drive/docx_body.h"

#include <limits>

namespace hv::drive {
namespace {

constexpr Replacer::Rule element_rules[] = {{"</w:p>", "\n"}, {"<w:tab/>", "\t"}};
// Decoded in one pass: "&amp;lt;" becomes "&lt;", not "<".
constexpr Replacer::Rule entity_rules[] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};

}  // namespace

DocxBody::DocxBody(std::size_t enough) : enough_(enough), elements_('<', element_rules), entities_('&', entity_rules) {}

// Outside tags characters go on to the entities; "<" and ">" and everything between them go.
void DocxBody::markup(char c) {
  if (c == '<') {
    in_tag_ = true;
  } else if (c == '>') {
    in_tag_ = false;
  } else if (!in_tag_) {
    entities_.put(c, [this](char t) { text_ += t; });
  }
}

void DocxBody::feed(std::string_view xml) {
  for (char c : xml) elements_.put(c, [this](char m) { markup(m); });
}

std::string DocxBody::finish() {
  // A cut-off "<w:t" is dropped here as an open tag; a cut-off "&am" comes out as it stands.
  elements_.flush([this](char m) { markup(m); });
  entities_.flush([this](char t) { text_ += t; });
  return std::move(text_);
}

std::string docx_body_text(std::string_view xml) {
  DocxBody body(std::numeric_limits<std::size_t>::max());
  body.feed(xml);
  return body.finish();
}

}  // namespace hv::drive
