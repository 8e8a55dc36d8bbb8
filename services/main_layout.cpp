/*
 * Turns a window width and panel height into control rectangles. The list and the Convert button
 * are placed from the top, and the folder and format rows from the bottom.
 */
#include "services/main_layout.h"

using namespace main_layout;

MainLayout LayoutMainWindow(int w, int c) {
  // For w = 810: 810 - 20 - 10 - 100 = 680, and the small buttons stand at 10 + 680 + 6 = 696.
  const int field_width = w - 2 * kMargin - kMargin - kConvertSize;  // W - 130
  const int button_x = kMargin + field_width + kButtonGap;           // W - 114
  MainLayout l;
  l.input_list = {kMargin, kMargin, field_width, c - 99};
  l.list_column = field_width - kColumnInset;
  l.folder_caption = {kMargin, c - 84, kCaptionWidth, kCaptionHeight};
  l.folder_field = {kMargin, c - 69, field_width, kFieldHeight};
  l.folder_button = {button_x, c - 70, kSmallButton, kSmallButton};
  l.format_caption = {kMargin, c - 44, kCaptionWidth, kCaptionHeight};
  l.format_list = {kMargin, c - 29, field_width, kFieldHeight};
  l.format_button = {button_x, c - 30, kSmallButton, kSmallButton};
  l.convert_button = {w - kMargin - kConvertSize, kMargin, kConvertSize, kConvertSize};
  return l;
}
