#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "gui/preferences_page.h"

class wxBitmapComboBox;

// The Preferences window's pages of program settings. Each fills itself from
// the settings and copies itself back on OK (PreferencesPage).

/// Language, update checks, the window position.
class GeneralPage : public PreferencesPage {
 public:
  GeneralPage(wxWindow* parent, const PageContext& context);
};

/// The interface theme and the toolbar's icon size.
class InterfacePage : public PreferencesPage {
 public:
  InterfacePage(wxWindow* parent, const PageContext& context);
};

/// The input format and, below it, the options panel of the selected format
/// (hidden for formats without options, such as pcd); every panel is filled
/// and read back, shown or not.
class InputPage : public PreferencesPage {
 public:
  InputPage(wxWindow* parent, const PageContext& context);

  /// Each format's options panel, by extension.
  const std::vector<std::pair<std::string_view, wxWindow*>>& panels() const { return panels_; }

 private:
  std::vector<std::pair<std::string_view, wxWindow*>> panels_;
};

/// The output format and the options panel of the selected format: its bit
/// depth, then the format's own options.
class OutputPage : public PreferencesPage {
 public:
  OutputPage(wxWindow* parent, const PageContext& context);

  const std::vector<std::pair<std::string_view, wxWindow*>>& panels() const { return panels_; }

 private:
  std::vector<std::pair<std::string_view, wxWindow*>> panels_;
};

/// The filename mask, output file times, the recent output folders and the
/// subfolders.
class AdvancedPage : public PreferencesPage {
 public:
  AdvancedPage(wxWindow* parent, const PageContext& context);
};

/// A page whose controls are still to come: shows its title and nothing else.
class PlaceholderPage : public PreferencesPage {
 public:
  PlaceholderPage(wxWindow* parent, const PageContext&) : PreferencesPage(parent) {}
};
