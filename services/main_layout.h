#pragma once

// Where the main window's controls stand, in pixels inside its layout panel.
// The window builds its sizers from these numbers; tests compare the real
// controls with LayoutMainWindow.

namespace main_layout {
inline constexpr int kMargin = 10;        // around the list and the Convert button
inline constexpr int kButtonGap = 6;      // between a field and its small button
inline constexpr int kConvertSize = 100;  // the Convert button is square
inline constexpr int kSmallButton = 24;
inline constexpr int kCaptionWidth = 380;
inline constexpr int kCaptionHeight = 20;
inline constexpr int kCaptionGap = 5;  // above each caption
inline constexpr int kFieldHeight = 21;
inline constexpr int kColumnInset = 30;   // the list's one column is this much narrower
inline constexpr int kBottomMargin = 18;  // below the output-format list
inline constexpr int kMinWidth = 510;     // the window as a whole
inline constexpr int kMinHeight = 330;
}  // namespace main_layout

struct LayoutRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct MainLayout {
  LayoutRect input_list;
  int list_column = 0;
  LayoutRect folder_caption, folder_field, folder_button;
  LayoutRect format_caption, format_list, format_button;
  LayoutRect convert_button;
};

/// The layout for a window of inner width `width` whose panel is `height`
/// pixels high.
MainLayout LayoutMainWindow(int width, int height);
