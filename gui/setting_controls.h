#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "settings/preference_rows.h"

class wxBoxSizer;
class wxSizer;
class wxStaticText;
class wxWindow;

// The controls of the preferences pages. A page names the settings it edits;
// the settings table gives each one its kind of control, label, items, range
// and the switch that enables it, and the row grid puts it in place.

/// The row grid every page lays its rows on, in pixels inside the page: row r
/// has its label at (kLabelLeft, kTop + kLabelDrop + kRowPitch * r) and its
/// control at (kControlLeft, kTop + kRowPitch * r).
namespace pref_grid {
inline constexpr int kTop = 10;
inline constexpr int kRowPitch = 30;
inline constexpr int kLabelLeft = 10;
inline constexpr int kLabelDrop = 3;
inline constexpr int kLabelWidth = 160;
inline constexpr int kLabelHeight = 20;
inline constexpr int kControlLeft = 170;
inline constexpr int kSecondLeft = 340;  // the unit list or the number box beside a control

// Control shapes.
inline const wxSize kList{240, 21};
inline const wxSize kCheckBox{240, 20};
inline const wxSize kTextField{240, 20};
inline const wxSize kDateField{240, 21};
inline const wxSize kNumberField{160, 20};
inline const wxSize kUnitList{70, 21};
inline const wxSize kSlider{170, 20};
inline const wxSize kNumberBox{70, 20};
inline const wxSize kChooserList{214, 21};
inline const wxSize kChooserField{214, 20};
inline const wxSize kChooserButton{22, 22};
inline constexpr int kChooserButtonLeft = 389;
inline const wxSize kColourButton{44, 22};
inline const wxSize kSwatch{34, 12};
inline constexpr int kColourCodeLeft = 220;
inline const wxSize kColourCode{190, 20};
}  // namespace pref_grid

/// One setting's control: its label, its windows, how it fills itself from a
/// settings record and how OK copies it back. The windows belong to the page
/// (wx parents own their children); this object only points at them.
class SettingControl {
 public:
  explicit SettingControl(const SettingRow& row) : row_(row) {}

  virtual ~SettingControl() = default;

  SettingControl(const SettingControl&) = delete;
  SettingControl& operator=(const SettingControl&) = delete;

  const SettingRow& row() const { return row_; }

  virtual void Fill(const Settings& s) = 0;
  /// Copies what the control shows into `s`. A control that shows no valid
  /// value (a list with nothing selected) leaves the setting as it is.
  virtual void Apply(Settings& s) const = 0;

  /// The label (null until the grid places the control).
  wxStaticText* label() const { return label_; }

  void set_label(wxStaticText* label) { label_ = label; }

  /// Where each window goes: x inside the page and how many pixels above the
  /// row's control line it stands (the small buttons stand one higher).
  struct Placed {
    wxWindow* window;
    int x;
    int raise = 0;
  };

  /// The control's windows, left to right; the first is the main one.
  const std::vector<Placed>& windows() const { return windows_; }

  wxWindow* main_window() const { return windows_.empty() ? nullptr : windows_.front().window; }

  /// The enabling rule's verdict: enables or disables the label and the
  /// windows, or shows or hides them for a control made with HideWhenOff().
  void SetActive(bool on);

  bool active() const { return active_; }

  /// The control is shown only while its switch holds, instead of being
  /// disabled (the Scale rows).
  void HideWhenOff() { hides_ = true; }

  /// Called after each change the user makes (set by the ControlSet).
  void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }

 protected:
  /// Adds a window at `x`; gives it the label text as its accessible name.
  void Place(wxWindow* window, int x, int raise = 0);
  /// Tells the ControlSet that the user changed the control.
  void Changed() const;

 private:
  const SettingRow& row_;
  wxStaticText* label_ = nullptr;
  std::vector<Placed> windows_;
  std::function<void()> on_change_;
  bool hides_ = false;
  bool active_ = true;
};

/// The control the table gives a row (ControlOf), its windows made on
/// `parent`; null for the kinds a page builds itself (font and colour lists).
std::unique_ptr<SettingControl> MakeSettingControl(wxWindow* parent, const SettingRow& row);

/// Every control of a page: fills, applies and keeps the enabling rule
/// (IsEnabled) true while the user changes switches.
class ControlSet {
 public:
  SettingControl* Add(std::unique_ptr<SettingControl> control);

  /// Fills every control, then applies the enabling rule.
  void Fill(const Settings& s);
  void Apply(Settings& s) const;

  /// Applies the enabling rule to what the controls show now, then calls
  /// the page's refresh hooks with the settings as they would be after OK.
  void Refresh();

  /// A page's own rule, run after each Refresh (a panel shown by a selection).
  void OnRefresh(std::function<void(const Settings& shown)> hook);

  /// The control of a setting on this page, or null.
  SettingControl* Find(const Field& field) const;

  const std::vector<std::unique_ptr<SettingControl>>& controls() const { return controls_; }

 private:
  std::vector<std::unique_ptr<SettingControl>> controls_;
  std::vector<std::function<void(const Settings&)>> hooks_;
  std::unique_ptr<Settings> filled_;  // what the controls were filled from
};

/// Lays rows on the grid of one panel (a page, or a panel inside a page, whose
/// rows count from 0 again) and adds their controls to the page's set.
class RowGrid {
 public:
  RowGrid(wxWindow* parent, ControlSet& controls);

  /// The table's control for a setting, with its label, on the next row.
  SettingControl* Add(const Field& field);
  SettingControl* Add(const SettingRow& row);
  /// A control made by the page (a kind of its own) on the next row.
  SettingControl* Add(std::unique_ptr<SettingControl> control);

  /// A row that is not a setting: a label and windows placed as a control's.
  wxStaticText* AddRow(const wxString& label, const std::vector<SettingControl::Placed>& windows);

  /// A window below the rows so far, at x 0 and y kTop + kRowPitch * rows
  /// (the options panels at (0, 40) below row 0).
  void AddBelow(wxWindow* window);

  /// The sizer holding the rows; set it on the panel (SetSizer).
  wxSizer* sizer() const;

  wxWindow* parent() const { return parent_; }

  int rows() const { return rows_; }

 private:
  wxStaticText* NewLabel(const wxString& text);
  void AddLine(wxStaticText* label, const std::vector<SettingControl::Placed>& windows);

  wxWindow* parent_;
  ControlSet& controls_;
  wxBoxSizer* column_;
  int rows_ = 0;
};

/// A wx text from the text table's UTF-8.
wxString WxText(const std::string& text);
