#pragma once

#include <optional>

#include <wx/scrolwin.h>

#include "gui/setting_controls.h"
#include "services/themes.h"
#include "settings/settings.h"

class IconSlots;

/// What a page may need besides the record it is filled from.
struct PageContext {
  /// The session's own settings. Only the list settings that change at once
  /// (fonts, colour lists) are written here before OK; everything else goes
  /// through Apply into the copy OK stores.
  Settings& live;
  /// The themes found at the window start (the Interface page's list).
  const ThemeTable& themes;
  /// The window's icon pictures (the format lists' icons).
  const IconSlots& icons;
};

/// One page of the Preferences window: a panel that is filled from the
/// settings when the window opens and copies itself into them on OK. The
/// default Fill and Apply cover the rows added through a RowGrid on
/// controls(); a page with rows of its own kind adds to them.
class PreferencesPage : public wxScrolledWindow {
 public:
  /// A plain page, or with `scroll_inner` one that scrolls vertically in
  /// 10-pixel steps over content of that size, without a border.
  explicit PreferencesPage(wxWindow* parent, std::optional<wxSize> scroll_inner = {});
  /// Destroys the windows before the controls that point at them, so no
  /// late event (a focus lost on the way out) reaches a control that is gone.
  ~PreferencesPage() override { DestroyChildren(); }

  virtual void Fill(const Settings& s) { controls_.Fill(s); }

  virtual void Apply(Settings& s) const { controls_.Apply(s); }

  ControlSet& controls() { return controls_; }

  const ControlSet& controls() const { return controls_; }

 protected:
  /// Puts the grid's rows on the page.
  void SetRows(RowGrid& grid);

 private:
  ControlSet controls_;
  std::optional<wxSize> scroll_inner_;
};

/// A panel inside a page that scrolls vertically in 10-pixel steps over
/// content of `inner` size, without a border (the frame and watermark
/// panels). Its rows go on a RowGrid of its own; call FinishScrolling after.
wxScrolledWindow* NewScrollingPanel(wxWindow* parent, wxSize size, wxSize inner);

/// Sets the grid's rows on a scrolling panel and gives it its inner size.
void FinishScrolling(wxScrolledWindow* panel, RowGrid& grid, wxSize inner);

/// The size of the page area each page fills.
inline const wxSize kPageAreaSize{450, 255};
