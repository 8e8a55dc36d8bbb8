// The manual is made from the program's tables: every option the command
// line knows must be in it with what the tables say about it, and both
// renderings must survive any text the tables hold.
#include "doc/manual.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/options.h"
#include "doc/render.h"
#include "engine/naming.h"
#include "platform/text_case.h"
#include "settings/extensions.h"
#include "settings/settings_table.h"

namespace {

// How the man page writes an option name: bold, '-' as the minus sign.
std::string RoffName(std::string_view upper_name) {
  // For example "--BRIGHTNESS" gives "\fB\-\-brightness\fR".
  std::string out = "\\fB";
  for (char c : ToLower(upper_name))
    out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out + "\\fR";
}

// Whether this build's console job uses the row's option: no format, or the
// format it reads or writes.
bool UsedHere(const SettingRow& row) {
  // True when ext occurs in any list of extensions.
  const auto in = [](const auto& list, std::string_view ext) {
    return std::find(list.begin(), list.end(), ext) != list.end();
  };
  // Rows without an option are skipped; a row tied to a format counts only when this build lists
  // that extension, output rows against the output list and all others against the input list.
  return !row.option.empty()
         && (row.format.empty()
             || (row.group == kOutputGroup ? in(kOutputExtensions, row.format)
                                           : in(kInputExtensions, row.format)));
}

// The HTML description of one option.
std::string HtmlItem(const std::string& html, std::string_view option) {
  // The closing </b> makes the match exact, so "--gamma" cannot hit a longer option name.
  const std::size_t at = html.find("<dt><b>" + std::string(option) + "</b>");
  const std::size_t end = html.find("</dd>", at);
  // A missing option gives npos for at, and the empty result makes the caller's assertion fail.
  return at == std::string::npos ? "" : html.substr(at, end - at);
}

TEST(Manual, NamesEveryOptionStartAndPlaceholder) {
  // Renders the man page as section 1.
  const std::string roff = RenderRoff(BuildManual(), 1);
  std::vector<std::string> names;
  for (const SettingRow& row : SettingRows())
    if (UsedHere(row))
      names.push_back(RoffName(row.option));
  for (const FrontOptionDoc& option : FrontOptionDocs())
    names.push_back(RoffName(option.long_name));
  for (const SpecialStartDoc& start : SpecialStartDocs())
    for (std::string_view name : start.names)
      names.push_back(RoffName(name));
  for (const PlaceholderDoc& p : PlaceholderDocs())
    names.push_back("\\fB" + std::string(p.name) + "\\fR");
  // Guards against near-empty tables, which would let the search loop pass without checking
  // anything.
  ASSERT_GT(names.size(), 60u);
  for (const std::string& name : names)
    EXPECT_NE(std::string::npos, roff.find(name)) << name;
}

TEST(Manual, SaysWhatTheTablesSayAboutAnOption) {
  struct Case {
    std::string_view option;
    std::vector<std::string_view> says;
  };

  // Each case lists texts that must appear inside that option's HTML item, taken from range,
  // default, choice and link data in the tables.
  const Case cases[] = {
      {"--brightness", {"=<i>NUM</i>", "From -100 to 100; another value stops", "Default: 0."}},
      {"--gamma", {"From 0.01 to 9.99", "Default: 1."}},
      {"--tiff-compression", {"=<i>NAME</i>", "lzw", "packbits", "Default: none."}},
      {"--resize-algorithm", {"catmullrom (Catmull-Rom Spline)", "Default: bicubic."}},
      {"--tiff-bpp", {"one of 1, 4, 8, 24, 32, 48"}},
      {"--wm-font-color", {"=<i>RRGGBB</i>", "Default: FFFFFF."}},
      {"--file-timestamp-custom", {"local wall clock", "Used while File Timestamp is custom"}},
      {"--fr-solid-opacity", {"--wm-solid-opacity"}},
      {"--width", {"Also sets Image Resize on", "Must not be 0"}},
      {"--no-subfolders", {"Keep Subfolders off"}},
  };
  const std::string html = RenderHtml(BuildManual());
  for (const Case& c : cases) {
    const std::string item = HtmlItem(html, c.option);
    ASSERT_FALSE(item.empty()) << c.option;
    for (std::string_view text : c.says)
      EXPECT_NE(std::string::npos, item.find(text)) << c.option << ": " << text << "\n" << item;
  }
}

TEST(Manual, RenderingsEscapeWhatWouldBreakThem) {
  Document doc{"tool", "Tool 1.0", "does things", {}};
  DocumentWriter w(doc);
  w.Section("ONE");
  w.Paragraph({Plain(".starts with a dot, has a \\ and \xC2\xA9 <&>")});
  w.Item({Bold("--dash-option")}, {Plain("a well-known hyphen")});
  const std::string roff = RenderRoff(doc, 1);
  // Roff must escape the leading dot with \& so it is not read as a request, the backslash as \e
  // and the non-ASCII sign as \[u00A9], while <&> pass unchanged.
  EXPECT_NE(std::string::npos, roff.find("\n\\&.starts with a dot, has a \\e and \\[u00A9] <&>\n"))
      << roff;
  // Hyphens in bold option text become \-, but a hyphen in plain text stays as it is.
  EXPECT_NE(std::string::npos, roff.find("\\fB\\-\\-dash\\-option\\fR\na well-known hyphen"))
      << roff;
  const std::string html = RenderHtml(doc);
  // HTML turns <&> into entities and leaves the backslash and UTF-8 bytes as they are.
  EXPECT_NE(std::string::npos, html.find("has a \\ and \xC2\xA9 &lt;&amp;&gt;</p>")) << html;
  // A section heading gets its lower-case name as id.
  EXPECT_NE(std::string::npos, html.find("<h2 id=\"one\">ONE</h2>")) << html;
}

}  // namespace
