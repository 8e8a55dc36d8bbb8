#pragma once

#include "gui/preferences_page.h"

class ColourListControl;
class FontListControl;
class WatermarkImageControl;

// The Preferences window's pages of image edits. Each fills itself from the
// settings and copies itself back on OK (PreferencesPage); only the font and
// colour lists of the Watermark page change the session's record before OK.

/// Rotation, resizing and flipping.
class TransformPage : public PreferencesPage {
 public:
  TransformPage(wxWindow* parent, const PageContext& context);
};

/// Brightness, contrast, gamma, inversion, greyscale, threshold, dithering.
/// The colour correction switch has no row: OK derives it from these.
class AdjustmentPage : public PreferencesPage {
 public:
  AdjustmentPage(wxWindow* parent, const PageContext& context);
};

/// The frame kind, and below it the solid frame's sizes, colours and opacity,
/// shown only while "Solid Color" is selected.
class FramePage : public PreferencesPage {
 public:
  FramePage(wxWindow* parent, const PageContext& context);

  wxWindow* solid_panel() const { return solid_; }

 private:
  wxWindow* solid_ = nullptr;
};

/// The watermark kind, and below it the text panel or the picture panel,
/// whichever it names. Both are filled and copied on OK, shown or not.
class WatermarkPage : public PreferencesPage {
 public:
  WatermarkPage(wxWindow* parent, const PageContext& context);

  wxWindow* text_panel() const { return text_; }

  wxWindow* image_panel() const { return image_; }

  FontListControl* font_list() const { return font_; }

  ColourListControl* font_colours() const { return font_colours_; }

  ColourListControl* back_colours() const { return back_colours_; }

  WatermarkImageControl* image_field() const { return image_field_; }

 private:
  wxWindow* text_ = nullptr;
  wxWindow* image_ = nullptr;
  FontListControl* font_ = nullptr;
  ColourListControl* font_colours_ = nullptr;
  ColourListControl* back_colours_ = nullptr;
  WatermarkImageControl* image_field_ = nullptr;
};
