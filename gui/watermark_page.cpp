/*
 * Builds the watermark preferences page: the do_watermark row on top, and below it two scrolling
 * panels, one of text settings and one of image settings. All three grids add to the same
 * controls(). The font, colour and image-path controls are made by AddOwn and kept as members. A
 * refresh callback shows at most one panel, chosen by the watermark kind.
 */
#include "gui/colour_list_control.h"
#include "gui/edit_pages.h"
#include "gui/font_list_control.h"
#include "gui/watermark_image_control.h"

namespace {

// Each panel shows 450 x 215; the inner sizes are the scrolled areas, with the text rows needing
// 610 and the image rows 310 in height.
const wxSize kPanelSize{450, 215};
const wxSize kTextInner{420, 610};
const wxSize kImageInner{420, 310};

// Hands the new control's unique_ptr to the grid and returns a raw pointer for the page's own use.
template <class Control, class... Args>
Control* AddOwn(RowGrid& rows, Args&&... args) {
  auto control = std::make_unique<Control>(std::forward<Args>(args)...);
  Control* added = control.get();
  rows.Add(std::move(control));
  return added;
}

}  // namespace

WatermarkPage::WatermarkPage(wxWindow* parent, const PageContext& context)
    : PreferencesPage(parent) {
  RowGrid grid(this, controls());
  grid.Add(&Settings::do_watermark);

  wxScrolledWindow* text = NewScrollingPanel(this, kPanelSize, kTextInner);
  RowGrid text_rows(text, controls());
  text_rows.Add(&Settings::text);
  // FindRow's result is dereferenced, so the font row must exist in the table.
  font_ = AddOwn<FontListControl>(text_rows, text, *FindRow(&Settings::font), context.live);
  SettingControl* font_size = text_rows.Add(&Settings::font_size);
  text_rows.Add(&Settings::font_leading);
  font_colours_ =
      AddOwn<ColourListControl>(text_rows, text, *FindRow(&Settings::font_color), context.live);
  SettingControl* font_style = text_rows.Add(&Settings::font_style);
  // Linking waits until the size and style rows exist, so the font list is tied to both.
  font_->Link(font_size, font_style);
  for (const Field field : {Field(&Settings::font_effect), Field(&Settings::text_antialiasing),
                            Field(&Settings::text_alignment), Field(&Settings::text_padding),
                            Field(&Settings::text_opacity)})
    text_rows.Add(field);
  back_colours_ =
      AddOwn<ColourListControl>(text_rows, text, *FindRow(&Settings::back_color), context.live);
  for (const Field field : {Field(&Settings::back_opacity), Field(&Settings::text_boundary),
                            Field(&Settings::text_position), Field(&Settings::text_x_offset),
                            Field(&Settings::text_y_offset), Field(&Settings::text_rotation),
                            Field(&Settings::text_size)})
    text_rows.Add(field);
  // The scale rows are hidden when their setting is off.
  text_rows.Add(&Settings::text_scale)->HideWhenOff();
  FinishScrolling(text, text_rows, kTextInner);

  wxScrolledWindow* image = NewScrollingPanel(this, kPanelSize, kImageInner);
  RowGrid image_rows(image, controls());
  image_field_ = AddOwn<WatermarkImageControl>(image_rows, image, *FindRow(&Settings::image));
  for (const Field field :
       {Field(&Settings::image_greyscale), Field(&Settings::image_opacity),
        Field(&Settings::image_boundary), Field(&Settings::image_position),
        Field(&Settings::image_x_offset), Field(&Settings::image_y_offset),
        Field(&Settings::watermark_image_rotation), Field(&Settings::image_size)})
    image_rows.Add(field);
  image_rows.Add(&Settings::image_scale)->HideWhenOff();
  FinishScrolling(image, image_rows, kImageInner);

  // Both panels stand at (0, 40); a hidden one takes no room.
  for (wxScrolledWindow* panel : {text, image}) {
    // Each panel is hidden before it is placed; hidden, it takes no room until the refresh shows
    // it.
    panel->Hide();
    grid.AddBelow(panel);
  }
  text_ = text;
  image_ = image;
  SetRows(grid);
  controls().OnRefresh([this](const Settings& shown) {
    // A kind other than text or image leaves both panels hidden.
    const bool show_text = shown.do_watermark == codes::kTextWatermark;
    const bool show_image = shown.do_watermark == codes::kImageWatermark;
    // The page is laid out again only when the shown panel changes, for example when the kind
    // switches from text to image.
    if (text_->IsShown() != show_text || image_->IsShown() != show_image) {
      text_->Show(show_text);
      image_->Show(show_image);
      Layout();
    }
  });
}
