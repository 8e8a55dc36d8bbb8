#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <wx/dialog.h>
#include <wx/treebase.h>

#include "gui/main_window.h"
#include "gui/preferences_page.h"

class wxSimplebook;
class wxStaticText;
class wxTreeCtrl;

/// A page of the Preferences window, in list order: its title (a key of the
/// text table's "Preferences" group) and how it is made.
struct PageSlot {
  std::string_view title_key;
  PreferencesPage* (*make)(wxWindow* parent, const PageContext& context);
};

/// Makes a page whose constructor takes (parent, context).
template <class Page>
PreferencesPage* MakePage(wxWindow* parent, const PageContext& context) {
  return new Page(parent, context);
}

/// The nine pages, in list order. Adding a page is one line here.
std::span<const PageSlot> PreferencePageSlots();

/// Where the Output page stands in the list (the format-options button
/// opens it).
inline constexpr int kOutputPage = 3;

/// The Preferences window: the page list, the header with the page's title,
/// the page area and Defaults, OK and Cancel. Every page is filled from the
/// session's settings when the window opens. OK copies every page into a copy
/// of the settings, which then replaces them and is saved; Defaults (after
/// Yes) resets and saves them; Cancel, Esc and the close box store nothing.
/// After ShowModal, stored() tells the main window what to rebuild.
class PreferencesWindow : public wxDialog {
 public:
  PreferencesWindow(wxWindow* parent, WindowSession& session, const ThemeTable& themes,
                    const IconSlots& icons, int start_page);

  /// What OK or Defaults asks the main window to rebuild; nothing after Cancel.
  std::optional<MainWindow::Rebuild> stored() const { return stored_; }

  /// Shows a page: its title in the header, its panel alone in the page area.
  void ShowPage(int index);

  int current_page() const;

  PreferencesPage* page(int index) const { return pages_.at(index); }

  wxTreeCtrl* page_list() const { return page_list_; }

  wxStaticText* header_title() const { return title_; }

  wxWindow* defaults_button() const { return defaults_; }

 private:
  void OnOk(wxCommandEvent& event);
  void OnDefaults(wxCommandEvent& event);
  void Store(std::optional<MainWindow::Rebuild> rebuild, int code);

  WindowSession& session_;
  wxTreeCtrl* page_list_ = nullptr;
  std::vector<wxTreeItemId> items_;
  wxStaticText* title_ = nullptr;
  wxWindow* defaults_ = nullptr;
  wxSimplebook* book_ = nullptr;
  std::vector<PreferencesPage*> pages_;
  std::optional<MainWindow::Rebuild> stored_;
};

/// The rebuild a change of the Interface page's choices needs: kTheme when
/// the theme differs (whatever the size), kIconSize when only the icon size
/// does.
MainWindow::Rebuild RebuildFor(const Settings& chosen, const Settings& current);
