#include <cstdio>
#include <string_view>

#include "doc/render.h"

namespace {

// The code point of the UTF-8 sequence at text[i]; advances i past it.
// A byte that starts no well-formed sequence stands for itself.
unsigned DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) {
    return static_cast<unsigned char>(text[k]);
  };
  const unsigned lead = byte(i);
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  bool whole = extra > 0 && i + extra < text.size();
  for (std::size_t k = 1; whole && k <= extra; ++k)
    whole = (byte(i + k) & 0xC0u) == 0x80u;
  if (!whole) {
    ++i;
    return lead;
  }
  unsigned code = lead & (0x3Fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k)
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  i += extra + 1;
  return code;
}

// Escapes text for a roff line. In bold and italic spans (option names,
// placeholders, values) '-' is the minus sign, so it can be copied and
// searched for; in prose it stays a hyphen.
std::string Escape(std::string_view text, bool minus) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      char code[16];
      std::snprintf(code, sizeof code, "\\[u%04X]", DecodeUtf8(text, i));
      out += code;
      continue;
    }
    if (c == '\\')
      out += "\\e";
    else if (c == '-' && minus)
      out += "\\-";
    else
      out += c;
    ++i;
  }
  return out;
}

constexpr StyleMarks kMarks = {{{"", ""}, {"\\fB", "\\fR"}, {"\\fI", "\\fR"}}};

std::string RenderText(const RichText& text) {
  std::string out = JoinSpans(text, kMarks, [](std::string_view span, Style style) {
    return Escape(span, style != Style::kPlain);
  });
  // A line that starts with a dot or a quote would be read as a request.
  if (!out.empty() && (out.front() == '.' || out.front() == '\''))
    out.insert(0, "\\&");
  return out;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : Escape(text, false))
    out += c == '"' ? std::string("\\(dq") : std::string(1, c);
  return out + "\"";
}

struct RoffWriter {
  std::string& out;

  void Paragraph(const RichText& text) { out += ".PP\n" + RenderText(text) + "\n"; }

  void Item(const RichText& term, const RichText& text) {
    out += ".TP\n" + RenderText(term) + "\n" + RenderText(text) + "\n";
  }

  void Example(const std::vector<std::string>& lines) {
    out += ".PP\n.RS 4\n.nf\n";
    for (const std::string& line : lines)
      out += RenderText({Plain(line)}) + "\n";
    out += ".fi\n.RE\n";
  }

  void Subsection(const RichText& title) { out += ".SS " + RenderText(title) + "\n"; }
};

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

std::string RenderRoff(const Document& doc, int man_section) {
  std::string out = ".\\\" Made by marlenta-docs from the program's option and settings tables.\n";
  out += ".TH " + Upper(doc.name) + " " + std::to_string(man_section) + " \"\" " + Quoted(doc.title)
         + " \"User Commands\"\n";
  out += ".SH NAME\n" + Escape(doc.name, true) + " \\- " + Escape(doc.summary, false) + "\n";
  RoffWriter writer{out};
  for (const Section& section : doc.sections) {
    out += ".SH " + Quoted(section.title) + "\n";
    WalkBlocks(section.blocks, writer);
  }
  return out;
}
