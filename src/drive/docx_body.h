// The body text of a Word document's main part ("word/document.xml"), read as a character scan rather
// than as XML so that damaged markup still gives its text: a paragraph's end becomes a line feed, a tab
// element a tab; every tag is dropped; the five predefined entities are decoded once each. It works on
// pieces as they are inflated, so a large part never has to be held whole.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace hv::drive {

// Replaces, left to right, every occurrence of a rule's pattern by its replacement; what it puts out is
// never looked at again. Every pattern begins with `lead`, which appears nowhere else in a pattern.
class Replacer {
 public:
  struct Rule {
    std::string_view pattern;
    std::string_view replacement;
  };
  Replacer(char lead, std::span<const Rule> rules) : lead_(lead), rules_(rules) {}

  template <class Out>
  void put(char c, Out&& out) {
    if (held_.empty() && c != lead_) return out(c);
    if (c == lead_) {  // a new pattern may start here; what was held is no pattern
      flush(out);
      held_ = c;
      return;
    }
    held_ += c;
    for (const Rule& rule : rules_) {
      if (held_ == rule.pattern) {
        for (char r : rule.replacement) out(r);
        held_.clear();
        return;
      }
    }
    for (const Rule& rule : rules_) {
      if (rule.pattern.starts_with(held_)) return;
    }
    flush(out);
  }

  // Puts out what is held back, as it stands.
  template <class Out>
  void flush(Out&& out) {
    for (char h : held_) out(h);
    held_.clear();
  }

 private:
  char lead_;
  std::span<const Rule> rules_;
  std::string held_;  // the start of a possible pattern
};

class DocxBody {
 public:
  // The text is complete enough once it holds more than `enough` bytes.
  explicit DocxBody(std::size_t enough);

  void feed(std::string_view xml);
  bool enough() const { return text_.size() > enough_; }
  // The text, with what was held back at the end put out.
  std::string finish();

 private:
  void markup(char c);

  std::size_t enough_;
  Replacer elements_;
  bool in_tag_ = false;
  Replacer entities_;
  std::string text_;
};

// The text of a whole part at once.
std::string docx_body_text(std::string_view xml);

}  // namespace hv::drive
