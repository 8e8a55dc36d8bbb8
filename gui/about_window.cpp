/*
 * Builds the About dialog from top to bottom: a banner bitmap drawn by DrawBanner, a sunken panel
 * with two centred text lines and a two-column grid of caption and link rows, then an OK button.
 * Each link opens its target through ShellOpen when clicked, and every control gets an accessible
 * name as it is made. Enter, Esc and OK all close it with the same id.
 */
#include "gui/about_window.h"

#include <string>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "gui/accessible.h"
#include "gui/icons.h"
#include "persist/text_table.h"
#include "platform/shell_open.h"
#include "services/addresses.h"
#include "settings/product.h"

namespace {

// The banner and the sunken panel share this width, so their edges line up in the column sizer.
constexpr int kWidth = 360;
constexpr int kBannerHeight = 40;
constexpr int kFrameHeight = 150;
constexpr int kCaptionWidth = 60;
constexpr int kLinkWidth = 215;
const wxColour kLinkBlue(0, 0, 255);

// Passing the length lets a string_view that is not NUL-terminated convert correctly.
wxString Wx(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// wxST_NO_AUTORESIZE keeps the label at the width the sizer gives it, so centring applies across
// the whole expanded line, not just the text.
wxStaticText* CentredLine(wxWindow* parent, const wxString& text) {
  auto* line = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  SetAccessibleName(line, text);
  return line;
}

// Blue text that hands `target` to the desktop (never wx's own browser
// launch, so every opening goes through ShellOpen).
wxGenericHyperlinkCtrl* Link(wxWindow* parent, const wxString& label, const std::string& target) {
  // Normal, visited and hover colours are all the same blue, so a link never changes colour.
  auto* link = new wxGenericHyperlinkCtrl(parent, wxID_ANY, label, Wx(target), wxDefaultPosition,
                                          wxSize(kLinkWidth, -1), wxHL_ALIGN_LEFT | wxNO_BORDER);
  link->SetNormalColour(kLinkBlue);
  link->SetVisitedColour(kLinkBlue);
  link->SetHoverColour(kLinkBlue);
  // The handler does not call Skip, so the event counts as handled and wx does not launch its own
  // browser; target is captured by value and outlives the caller's argument.
  link->Bind(wxEVT_HYPERLINK, [target](wxHyperlinkEvent&) { ShellOpen(target); });
  SetAccessibleName(link, label);
  return link;
}

// Adds exactly two cells per call, caption then link, matching the two columns of the grid it
// fills.
void AddLinkRow(wxWindow* parent, wxFlexGridSizer* grid, std::string_view caption_key,
                const wxString& label, const std::string& target) {
  const wxString caption_text = Wx(Text("About", caption_key));
  auto* caption = new wxStaticText(parent, wxID_ANY, caption_text, wxDefaultPosition,
                                   wxSize(kCaptionWidth, -1));
  SetAccessibleName(caption, caption_text);
  grid->Add(caption, wxSizerFlags().CenterVertical());
  grid->Add(Link(parent, label, target), wxSizerFlags().CenterVertical());
}

}  // namespace

// With height 40 the logo is 36 px square at (8, 4), leaving 4 px above and below, and the title
// starts at x = 8 + 36 + 10 = 54 in a bold font 20 px high, centred vertically by its measured
// extent.
wxBitmap DrawBanner(const IconSlots& icons, int width, int height) {
  wxBitmap banner(width, height, 24);
  wxMemoryDC dc(banner);
  dc.GradientFillLinear(wxRect(0, 0, width, height), wxColour(38, 70, 120), wxColour(96, 150, 205),
                        wxEAST);
  const int logo = height - 8;
  const wxImage convert = icons.Get(IconTable::kLarge, "Convert").ConvertToImage();
  dc.DrawBitmap(wxBitmap(convert.Scale(logo, logo, wxIMAGE_QUALITY_HIGH)), 8, 4, true);
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  font.SetPixelSize(wxSize(0, height / 2));
  font.MakeBold();
  dc.SetFont(font);
  dc.SetTextForeground(*wxWHITE);
  const wxString title = Wx(kProductTitle);
  const wxSize extent = dc.GetTextExtent(title);
  dc.DrawText(title, 8 + logo + 10, (height - extent.GetHeight()) / 2);
  // Detaching the bitmap from the DC finishes the drawing before the bitmap is returned.
  dc.SelectObject(wxNullBitmap);
  return banner;
}

AboutWindow::AboutWindow(wxWindow* parent, const IconSlots& icons)
    : wxDialog(parent, wxID_ANY, Wx(Text("About", "Title")), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX) {
  SetAccessibleName(this, GetTitle());
  auto* banner = new wxStaticBitmap(this, wxID_ANY, DrawBanner(icons, kWidth, kBannerHeight));
  SetAccessibleName(banner, Wx(kProductTitle));

  // The sunken box holding the title, the maker and the two links.
  auto* frame =
      new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kFrameHeight), wxBORDER_SUNKEN);
  auto* lines = new wxBoxSizer(wxVERTICAL);
  lines->AddSpacer(10);
  lines->Add(CentredLine(frame, Wx(ProgramTitle())),
             wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 20));
  lines->Add(CentredLine(frame, Wx(kMakerNotice)),
             wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 20));
  // Two columns, 4 px between rows, no gap between caption and link.
  auto* links = new wxFlexGridSizer(2, 4, 0);
  AddLinkRow(frame, links, "Website", Wx(kVendorWebAddress), std::string(kVendorWebAddress));
  // The label shows the bare address while the target adds the mailto: scheme so the desktop opens
  // a mail program.
  AddLinkRow(frame, links, "Email", Wx(kSupportMailAddress),
             "mailto:" + std::string(kSupportMailAddress));
  lines->AddSpacer(10);
  lines->Add(links, wxSizerFlags().Border(wxLEFT, 80));
  frame->SetSizer(lines);

  auto* ok =
      new wxButton(this, wxID_OK, Wx(Text("Dialog", "OK")), wxDefaultPosition, wxSize(80, 25));
  SetAccessibleName(ok, ok->GetLabel());
  ok->SetDefault();
  // Both ids are wxID_OK, so Esc ends the modal loop the same way as Enter and OK.
  SetAffirmativeId(wxID_OK);
  SetEscapeId(wxID_OK);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(banner);
  column->Add(frame, wxSizerFlags().Expand());
  column->Add(ok, wxSizerFlags().Center().Border(wxTOP | wxBOTTOM, 10));
  // The dialog's size comes from its contents, fixed by kWidth and kFrameHeight.
  SetSizerAndFit(column);
  ok->SetFocus();
  CentreOnParent();
}
