/*
 * Builds the Preferences dialog from the kPages table. Each slot's factory makes a page inside a
 * wxSimplebook, and the tree list gets one item per page in the same order, so kPages, pages_,
 * items_ and the book share one index. Every page is filled from the session's settings when the
 * window is built. OK and Defaults both end the modal loop through Store, which records the
 * rebuild the main window should do. Cancel, Esc and the close box never reach Store, so stored()
 * stays empty.
 */
#include "gui/preferences_window.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "gui/accessible.h"
#include "gui/compact_controls.h"
#include "gui/dialog_keys.h"
#include "gui/message_box.h"
#include "gui/preference_pages.h"
#include "gui/window_mode.h"
#include "persist/config.h"
#include "persist/text_table.h"
#include "settings/preference_rows.h"

namespace {

// clang-format off
constexpr PageSlot kPages[] = {
    {"General",    &MakePage<GeneralPage>},
    {"Interface",  &MakePage<InterfacePage>},
    {"Input",      &MakePage<InputPage>},
    {"Output",     &MakePage<OutputPage>},
    {"Transform",  &MakePage<PlaceholderPage>},
    {"Adjustment", &MakePage<PlaceholderPage>},
    {"Frame",      &MakePage<PlaceholderPage>},
    {"Watermark",  &MakePage<PlaceholderPage>},
    {"Advanced",   &MakePage<AdvancedPage>},
};
// clang-format on

const wxSize kPageListSize{120, 295};
const wxSize kHeaderSize{450, 30};
const wxSize kTitleSize{330, 20};
const wxSize kButtonSize{80, 25};
// With these sizes the client area comes to 600 by 350: across 10 + 120 list + 10 + 450 page + 10,
// down 10 + 30 header + 10 + 255 page + 10 + 25 buttons + 10.
constexpr int kMargin = 10;
constexpr int kHeaderFontPoints = 10;

// Both the page titles and the window title come from the text table's "Preferences" group.
wxString PrefsText(std::string_view key) {
  return WxText(Text("Preferences", key));
}

wxButton* NewButton(wxWindow* parent, wxWindowID id, const wxString& text) {
  auto* button = new wxButton(parent, id, text, wxDefaultPosition, kButtonSize);
  // The minimum size is set as well, so the sizers keep each button at 80 by 25 instead of sizing
  // it to its label.
  button->SetMinSize(kButtonSize);
  SetAccessibleName(button, text);
  return button;
}

}  // namespace

std::span<const PageSlot> PreferencePageSlots() {
  return kPages;
}

// Only ui_theme and ui_size are compared; settings that differ in any other field still give
// kNothing.
MainWindow::Rebuild RebuildFor(const Settings& chosen, const Settings& current) {
  if (chosen.ui_theme != current.ui_theme)
    return MainWindow::Rebuild::kTheme;
  if (chosen.ui_size != current.ui_size)
    return MainWindow::Rebuild::kIconSize;
  return MainWindow::Rebuild::kNothing;
}

PreferencesWindow::PreferencesWindow(wxWindow* parent, WindowSession& session,
                                     const ThemeTable& themes, const IconSlots& icons,
                                     int start_page)
    : wxDialog(parent, wxID_ANY, PrefsText("Title"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX),
      session_(session) {
  SetAccessibleName(this, GetTitle());
  UseCompactControls(this);

  page_list_ = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, kPageListSize,
                              wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_NO_BUTTONS | wxTR_SINGLE
                                  | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_THEME);
  page_list_->SetMinSize(kPageListSize);
  page_list_->SetIndent(0);  // a flat list: no room for branches
  SetAccessibleName(page_list_, GetTitle());
  // The root is hidden and only anchors the page items, which then show as a flat list.
  const wxTreeItemId root = page_list_->AddRoot("");

  auto* header = new wxPanel(this, wxID_ANY, wxDefaultPosition, kHeaderSize, wxBORDER_THEME);
  header->SetMinSize(kHeaderSize);
  header->SetBackgroundColour(*wxWHITE);
  title_ =
      new wxStaticText(header, wxID_ANY, "", wxDefaultPosition, kTitleSize, wxST_NO_AUTORESIZE);
  title_->SetMinSize(kTitleSize);
  title_->SetBackgroundColour(*wxWHITE);
  wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
  bold.SetPointSize(kHeaderFontPoints);
  title_->SetFont(bold);
  // The title stands at (10, 7) in the header, its border included.
  auto* header_sizer = new wxBoxSizer(wxHORIZONTAL);
  header_sizer->AddSpacer(kMargin - 1);
  header_sizer->Add(title_, wxSizerFlags().Border(wxTOP, 6));
  header->SetSizer(header_sizer);

  book_ = new wxSimplebook(this, wxID_ANY, wxDefaultPosition, kPageAreaSize);
  book_->SetMinSize(kPageAreaSize);
  const PageContext context{session_.settings, themes, icons};
  // Pages go into the book, pages_ and the tree in one loop, so index i names the same page
  // everywhere; ShowPage and the selection handler rely on this.
  for (const PageSlot& slot : kPages) {
    PreferencesPage* page = slot.make(book_, context);
    const wxString title = PrefsText(slot.title_key);
    SetAccessibleName(page, title);
    book_->AddPage(page, title);
    pages_.push_back(page);
    items_.push_back(page_list_->AppendItem(root, title));
  }
  // In this file Fill runs only here, so each page reads the settings once, when the window opens.
  for (PreferencesPage* page : pages_)
    page->Fill(session_.settings);

  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(header);
  right->Add(book_, wxSizerFlags().Border(wxTOP, kMargin));
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(page_list_);
  top->Add(right, wxSizerFlags().Border(wxLEFT, kMargin));

  auto* defaults = NewButton(this, wxID_ANY, WxText(Text("Dialog", "Defaults")));
  defaults_ = defaults;
  auto* ok = NewButton(this, wxID_OK, WxText(Text("Dialog", "OK")));
  auto* cancel = NewButton(this, wxID_CANCEL, WxText(Text("Dialog", "Cancel")));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(defaults);
  buttons->AddStretchSpacer();
  buttons->Add(ok);
  buttons->Add(cancel, wxSizerFlags().Border(wxLEFT, kMargin));

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(top, wxSizerFlags().Border(wxALL, kMargin));
  column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, kMargin));
  // Sizes the dialog to the sizers' minimum, which the fixed minimum sizes above make exact.
  SetSizerAndFit(column);

  // Maps the selected item back to its index by scanning items_; an item not found leaves the page
  // as it is.
  page_list_->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == event.GetItem())
        ShowPage(static_cast<int>(i));
  });
  ok->Bind(wxEVT_BUTTON, &PreferencesWindow::OnOk, this);
  defaults->Bind(wxEVT_BUTTON, &PreferencesWindow::OnDefaults, this);
  CloseOnEscape(this);

  // An out-of-range start page, such as -1 or 9 with nine pages, falls back to page 0, General.
  const int start =
      start_page >= 0 && start_page < static_cast<int>(pages_.size()) ? start_page : 0;
  page_list_->SelectItem(items_[start]);
  // The explicit call sets the header and book whether or not SelectItem raised a selection event.
  ShowPage(start);
  page_list_->SetFocus();
  CentreOnParent();
}

// Out-of-range indexes are ignored. ChangeSelection switches the book without sending page-change
// events, and the tree is reselected only when it differs, so a call from the tree's own handler
// does not select again.
void PreferencesWindow::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()))
    return;
  title_->SetLabel(PrefsText(kPages[index].title_key));
  book_->ChangeSelection(index);
  if (page_list_->GetSelection() != items_[index])
    page_list_->SelectItem(items_[index]);
}

int PreferencesWindow::current_page() const {
  return book_->GetSelection();
}

void PreferencesWindow::OnOk(wxCommandEvent&) {
  // A fresh copy: the font and colour lists may have grown since the window
  // opened, and those additions must survive OK.
  Settings edited = session_.settings;
  // Pages write only into edited, so session_.settings is untouched unless OK runs to the end.
  for (const PreferencesPage* page : pages_)
    page->Apply(edited);
  DeriveSwitches(edited);
  // Compared before the move, while session_.settings still holds the old values.
  const MainWindow::Rebuild rebuild = RebuildFor(edited, session_.settings);
  session_.settings = std::move(edited);
  // Without a config path the new settings last only for this session; no file is written.
  if (!session_.config_path.empty())
    SaveConfig(session_.config_path, session_.settings);
  // Ending the modal loop with wxID_OK lets the caller read stored() afterwards.
  Store(rebuild, wxID_OK);
}

void PreferencesWindow::OnDefaults(wxCommandEvent&) {
  MessageBoxRequest question{MessageBoxRequest::kQuestion, Text("Msg", "Reset to Defaults"),
                             Text("Msg", "Ask reset to defaults")};
  question.question_icon = true;
  // A No leaves the window open and stores nothing.
  if (!ShowMessageBox(this, question))
    return;
  // The Interface page's choices, as they stand, decide what to rebuild.
  Settings chosen = session_.settings;
  // Only the Interface page is applied, found by dynamic_cast; edits on the other pages are
  // dropped by the reset below.
  for (const PreferencesPage* page : pages_)
    if (dynamic_cast<const InterfacePage*>(page))
      page->Apply(chosen);
  // Without a config file only the in-memory settings are reset; otherwise ResetConfig also gets
  // the path.
  if (session_.config_path.empty())
    ResetSettings(session_.settings, WindowDefaults());
  else
    ResetConfig(session_.config_path, session_.settings, WindowDefaults());
  // Compares the Interface page's choices with the reset settings: a theme shown on the page that
  // differs from the reset theme gives kTheme.
  Store(RebuildFor(chosen, session_.settings), wxID_OK);
}

void PreferencesWindow::Store(std::optional<MainWindow::Rebuild> rebuild, int code) {
  // stored_ starts empty, so a window closed without reaching Store reports no rebuild.
  stored_ = rebuild;
  EndModal(code);
}
