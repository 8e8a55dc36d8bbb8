// The pages of program-wide settings: General, Interface and Advanced.
#include <wx/choice.h>

#include "gui/preference_pages.h"
#include "persist/text_table.h"

namespace {

// The one language there is; OK stores its code.
class LanguageControl : public SettingControl {
 public:
  // The list only ever holds "English"; Fill always selects it and Apply always stores "en",
  // whatever the settings held.
  LanguageControl(wxWindow* parent, const SettingRow& row) : SettingControl(row) {
    list_ = new wxChoice(parent, wxID_ANY, wxDefaultPosition, pref_grid::kList);
    list_->SetMinSize(pref_grid::kList);
    list_->Append("English");
    Place(list_, pref_grid::kControlLeft);
  }

  void Fill(const Settings&) override { list_->SetSelection(0); }

  void Apply(Settings& s) const override { StoreText(s, row(), "en"); }

 private:
  wxChoice* list_;
};

// The themes by name, each item standing for its own theme's key; "None"
// when no theme was found.
class ThemeControl : public SettingControl {
 public:
  ThemeControl(wxWindow* parent, const SettingRow& row, const ThemeTable& themes)
      : SettingControl(row), found_(!themes.empty()), items_(ThemeListItems(themes)) {
    list_ = new wxChoice(parent, wxID_ANY, wxDefaultPosition, pref_grid::kList);
    list_->SetMinSize(pref_grid::kList);
    if (!found_)
      list_->Append(WxText(Text("Preferences", "None")));
    for (const ThemeEntry& item : items_)
      list_->Append(WxText(item.display_name));
    Place(list_, pref_grid::kControlLeft);
    list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Changed(); });
  }

  // Selects the last item whose key equals the stored theme, else item 0, which is "None" when no
  // theme was found.
  void Fill(const Settings& s) override {
    int selected = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].key == s.ui_theme)
        selected = static_cast<int>(i);
    // Keeps SetSelection(0) off a list that has no items at all.
    if (!list_->IsEmpty())
      list_->SetSelection(selected);
  }

  void Apply(Settings& s) const override {
    // With no themes found, the stored theme is emptied instead of keeping a key that no item
    // lists.
    if (!found_) {
      s.ui_theme.clear();
      return;
    }
    const int selected = list_->GetSelection();
    // The index is checked against items_, so a selection of -1 leaves the stored theme as it was.
    if (selected >= 0 && selected < static_cast<int>(items_.size()))
      s.ui_theme = items_[selected].key;
  }

 private:
  bool found_;
  std::vector<ThemeEntry> items_;
  wxChoice* list_;
};

}  // namespace

GeneralPage::GeneralPage(wxWindow* parent, const PageContext&) : PreferencesPage(parent) {
  RowGrid grid(this, controls());
  // Only the language row needs its own control; the others are added by field and get the control
  // RowGrid makes for them.
  grid.Add(std::make_unique<LanguageControl>(this, *FindRow(&Settings::language)));
  grid.Add(&Settings::update_range);
  grid.Add(&Settings::save_window_position);
  SetRows(grid);
}

InterfacePage::InterfacePage(wxWindow* parent, const PageContext& context)
    : PreferencesPage(parent) {
  RowGrid grid(this, controls());
  grid.Add(std::make_unique<ThemeControl>(this, *FindRow(&Settings::ui_theme), context.themes));
  grid.Add(&Settings::ui_size);
  SetRows(grid);
}

AdvancedPage::AdvancedPage(wxWindow* parent, const PageContext&) : PreferencesPage(parent) {
  RowGrid grid(this, controls());
  // The rows appear on the page in the order of this list.
  for (const Field field :
       {Field(&Settings::filename_mask), Field(&Settings::file_timestamp),
        Field(&Settings::custom_timestamp), Field(&Settings::out_folders_history),
        Field(&Settings::out_folders_number), Field(&Settings::keep_subfolders)})
    grid.Add(field);
  SetRows(grid);
}
