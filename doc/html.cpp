/*
 * Turns a Document into one self-contained HTML page: a head with inline CSS, the title as a
 * heading with the summary made into a sentence, a table of contents, then each section's heading
 * and blocks. HtmlWriter receives the blocks from WalkBlocks and appends them to the shared output
 * string. Every piece of document text passes through Escape. Anchor builds both the link targets
 * and the heading ids, so the two always match.
 */
#include <string_view>

#include "doc/render.h"

namespace {

// Replaces the four characters that could end element text or a double-quoted attribute; every
// other byte, UTF-8 included, is copied unchanged.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

constexpr StyleMarks kMarks = {{{"", ""}, {"<b>", "</b>"}, {"<i>", "</i>"}}};

std::string RenderText(const RichText& text) {
  return JoinSpans(text, kMarks, [](std::string_view span, Style) { return Escape(span); });
}

// Section titles become anchors: "EXIT STATUS" -> "exit-status".
std::string Anchor(std::string_view title) {
  // Letters are lowered and digits kept. A run of any other characters becomes one '-', and none
  // is added while the id is still empty, so " EXIT STATUS" gives "exit-status".
  std::string id;
  for (char c : title) {
    if (c >= 'A' && c <= 'Z')
      id += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      id += c;
    else if (!id.empty() && id.back() != '-')
      id += '-';
  }
  return id;
}

// Items that follow each other share one definition list.
struct HtmlWriter {
  // The page under construction, owned by RenderHtml; every handler appends to it.
  std::string& out;
  // True while a <dl> is open. Every handler except Item closes it first, so paragraphs, examples
  // and headings never land inside a list.
  bool in_list = false;

  // Writes a tag only when the wanted state differs, so a run of items shares one <dl> and
  // repeated closes write nothing.
  void List(bool open) {
    if (open != in_list)
      out += open ? "<dl>\n" : "</dl>\n";
    in_list = open;
  }

  void Paragraph(const RichText& text) {
    List(false);
    out += "<p>" + RenderText(text) + "</p>\n";
  }

  void Item(const RichText& term, const RichText& text) {
    List(true);
    out += "<dt>" + RenderText(term) + "</dt>\n<dd>" + RenderText(text) + "</dd>\n";
  }

  void Example(const std::vector<std::string>& lines) {
    List(false);
    out += "<pre>";
    for (const std::string& line : lines)
      out += Escape(line) + "\n";
    out += "</pre>\n";
  }

  void Subsection(const RichText& title) {
    List(false);
    out += "<h3>" + RenderText(title) + "</h3>\n";
  }
};

constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; line-height: 1.5; max-width: 52em; margin: 2em auto; padding: 0 1em; color: #222; }
h1 { font-size: 1.6em; margin-bottom: 0; }
h2 { font-size: 1.25em; border-bottom: 1px solid #ccc; margin-top: 2em; }
h3 { font-size: 1.05em; margin-top: 1.5em; }
dt { font-family: monospace; margin-top: 0.8em; }
dd { margin-left: 2em; }
pre { background: #f4f4f4; padding: 0.6em 1em; overflow-x: auto; }
nav ul { columns: 2; }
)";

}  // namespace

std::string RenderHtml(const Document& doc) {
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<title>" + Escape(doc.title) + " manual</title>\n<style>" + std::string(kStyle)
         + "</style>\n</head>\n<body>\n";
  std::string summary = doc.summary;  // a sentence here, not a NAME line
  // Only an ASCII lower-case first byte is raised, so "convert files" becomes "Convert files", and
  // a period is appended below.
  if (!summary.empty() && summary.front() >= 'a' && summary.front() <= 'z')
    summary.front() = static_cast<char>(summary.front() - 'a' + 'A');
  out += "<h1>" + Escape(doc.title) + "</h1>\n<p>" + Escape(summary) + ".</p>\n";
  out += "<nav><ul>\n";
  for (const Section& section : doc.sections)
    out +=
        "<li><a href=\"#" + Anchor(section.title) + "\">" + Escape(section.title) + "</a></li>\n";
  out += "</ul></nav>\n";
  for (const Section& section : doc.sections) {
    out += "<h2 id=\"" + Anchor(section.title) + "\">" + Escape(section.title) + "</h2>\n";
    // Each section gets a fresh writer with no list open. The List(false) after the walk closes a
    // list left by trailing items before the next <h2>.
    HtmlWriter writer{out};
    WalkBlocks(section.blocks, writer);
    writer.List(false);
  }
  return out + "</body>\n</html>\n";
}
