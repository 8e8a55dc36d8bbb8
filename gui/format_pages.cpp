// The Input and Output pages: a format list and the options panel of the
// selected format. The panels of every format in the catalogue are made and
// filled, so OK keeps their settings whichever format is selected.
#include <algorithm>
#include <cctype>

#include <wx/bmpcbox.h>
#include <wx/panel.h>

#include "gui/format_list.h"
#include "gui/preference_pages.h"
#include "settings/extensions.h"
#include "settings/formats.h"

namespace {

// The format list of the page's first row; stores the selected extension.
class FormatControl : public SettingControl {
 public:
  FormatControl(wxWindow* parent, const SettingRow& row,
                std::span<const std::string_view> extensions)
      : SettingControl(row), extensions_(extensions) {
    list_ = new wxBitmapComboBox(parent, wxID_ANY, "", wxDefaultPosition, pref_grid::kList, 0,
                                 nullptr, wxCB_READONLY);
    list_->SetMinSize(pref_grid::kList);
    Place(list_, pref_grid::kControlLeft);
    list_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Changed(); });
  }

  wxBitmapComboBox* list() const { return list_; }

  void Fill(const Settings& s) override { SelectFormat(list_, extensions_, FieldText(s, row())); }

  void Apply(Settings& s) const override {
    if (const std::string extension = SelectedFormat(list_, extensions_); !extension.empty())
      StoreText(s, row(), extension);
  }

 private:
  std::span<const std::string_view> extensions_;
  wxBitmapComboBox* list_;
};

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The formats that have rows of their own in a group, in table order.
std::vector<std::string_view> FormatsWithRows(std::string_view group) {
  std::vector<std::string_view> formats;
  for (const SettingRow& row : SettingRows())
    if (row.group == group && !row.format.empty()
        && std::find(formats.begin(), formats.end(), row.format) == formats.end())
      formats.push_back(row.format);
  return formats;
}

// One panel per format, at (0, 40) below the format list; only the panel of
// the format the list shows is visible.
std::vector<std::pair<std::string_view, wxWindow*>> AddFormatPanels(
    PreferencesPage* page, RowGrid& grid, std::string_view group,
    const std::vector<std::string_view>& formats, std::string Settings::*selected) {
  std::vector<std::pair<std::string_view, wxWindow*>> panels;
  for (std::string_view format : formats) {
    auto* panel = new wxPanel(page);
    RowGrid rows(panel, page->controls());
    for (const SettingRow* row : FormatRows(group, format))
      rows.Add(*row);
    panel->SetSizer(rows.sizer());
    panel->Hide();
    grid.AddBelow(panel);
    panels.emplace_back(format, panel);
  }
  page->controls().OnRefresh([page, panels, selected](const Settings& shown) {
    bool changed = false;
    for (const auto& [format, panel] : panels) {
      const bool show = format == shown.*selected;
      changed |= panel->IsShown() != show;
      panel->Show(show);
    }
    if (changed)
      page->Layout();
  });
  return panels;
}

}  // namespace

InputPage::InputPage(wxWindow* parent, const PageContext& context) : PreferencesPage(parent) {
  RowGrid grid(this, controls());
  auto format =
      std::make_unique<FormatControl>(this, *FindRow(&Settings::input_format), kInputExtensions);
  FillFormatList(format->list(), context.icons, kInputExtensions, Upper);
  grid.Add(std::move(format));
  panels_ = AddFormatPanels(this, grid, kInputGroup, FormatsWithRows(kInputGroup),
                            &Settings::input_format);
  SetRows(grid);
}

OutputPage::OutputPage(wxWindow* parent, const PageContext& context) : PreferencesPage(parent) {
  RowGrid grid(this, controls());
  auto format =
      std::make_unique<FormatControl>(this, *FindRow(&Settings::output_format), kOutputExtensions);
  FillOutputFormatList(format->list(), context.icons, false);
  grid.Add(std::move(format));
  std::vector<std::string_view> formats;
  for (const OutputFormat& entry : OutputCatalogue())
    formats.push_back(entry.extension);
  panels_ = AddFormatPanels(this, grid, kOutputGroup, formats, &Settings::output_format);
  SetRows(grid);
}
