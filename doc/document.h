#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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

// What the renderers share: the walk over the blocks and the joining of spans.

/// Opening and closing marks of the three styles, in the order of Style.
using StyleMarks = std::array<std::array<std::string_view, 2>, 3>;

/// The spans joined, each escaped by `escape` and wrapped in its style's marks.
template <typename Escape>
std::string JoinSpans(const RichText& text, const StyleMarks& marks, Escape&& escape) {
  std::string out;
  for (const Span& span : text) {
    const auto& mark = marks[static_cast<std::size_t>(span.style)];
    out += std::string(mark[0]) + escape(span.text, span.style) + std::string(mark[1]);
  }
  return out;
}

/// Hands each block to the renderer's handler for its kind.
template <typename Renderer>
void WalkBlocks(const std::vector<Block>& blocks, Renderer& renderer) {
  for (const Block& block : blocks) {
    switch (block.kind) {
      case Block::Kind::kParagraph:
        renderer.Paragraph(block.text);
        break;
      case Block::Kind::kItem:
        renderer.Item(block.term, block.text);
        break;
      case Block::Kind::kExample:
        renderer.Example(block.lines);
        break;
      case Block::Kind::kSubsection:
        renderer.Subsection(block.term);
        break;
    }
  }
}
