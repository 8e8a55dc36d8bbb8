/*
 * Builds the transform preferences page at 420 x 375 as one grid whose rows are the rotation,
 * resize and flip settings, shown top to bottom in the order listed.
 */
#include "gui/edit_pages.h"

TransformPage::TransformPage(wxWindow* parent, const PageContext&)
    : PreferencesPage(parent, wxSize(420, 375)) {
  RowGrid grid(this, controls());
  for (const Field field :
       {Field(&Settings::do_image_rotation), Field(&Settings::image_rotation_type),
        Field(&Settings::transform_image_rotation), Field(&Settings::image_rotation_back_color),
        Field(&Settings::do_image_resize), Field(&Settings::image_width),
        Field(&Settings::image_height), Field(&Settings::keep_aspect_ratio),
        Field(&Settings::image_resize_type), Field(&Settings::image_resize_algorithm),
        Field(&Settings::do_image_flip_horizontal), Field(&Settings::do_image_flip_vertical)})
    grid.Add(field);
  // The rows are set once every field has been added.
  SetRows(grid);
}
