#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The manual as data: one document, rendered as a man page and as an HTML
// page, so both say the same and neither can drift from the other.

enum class Style : std::uint8_t { kPlain, kBold, kItalic };

struct Span {
  Style style = Style::kPlain;
  std::string text;
};

/// Running text: spans in order.
using RichText = std::vector<Span>;

inline Span Plain(std::string text) {
  return {Style::kPlain, std::move(text)};
}

inline Span Bold(std::string text) {
  return {Style::kBold, std::move(text)};
}

inline Span Italic(std::string text) {
  return {Style::kItalic, std::move(text)};
}

struct Block {
  enum class Kind : std::uint8_t {
    kParagraph,   // `text`
    kItem,        // `term`, then `text` indented below it
    kExample,     // `lines`, shown as they are
    kSubsection,  // `term` as a heading
  };

  Kind kind = Kind::kParagraph;
  RichText term;
  RichText text;
  std::vector<std::string> lines;
};

struct Section {
  std::string title;  // upper case, as man pages name their sections
  std::vector<Block> blocks;
};

struct Document {
  std::string name;     // "marlenta"
  std::string title;    // "Marlenta 3.2"
  std::string summary;  // the NAME line's description
  std::vector<Section> sections;
};

/// Adds blocks to the last section of a document.
class DocumentWriter {
 public:
  explicit DocumentWriter(Document& doc) : doc_(doc) {}

  void Section(std::string title) { doc_.sections.push_back({std::move(title), {}}); }

  void Subsection(RichText title) { Add({Block::Kind::kSubsection, std::move(title), {}, {}}); }

  void Paragraph(RichText text) { Add({Block::Kind::kParagraph, {}, std::move(text), {}}); }

  void Item(RichText term, RichText text) {
    Add({Block::Kind::kItem, std::move(term), std::move(text), {}});
  }

  void Example(std::vector<std::string> lines) {
    Add({Block::Kind::kExample, {}, {}, std::move(lines)});
  }

 private:
  void Add(Block block) { doc_.sections.back().blocks.push_back(std::move(block)); }

  Document& doc_;
};
