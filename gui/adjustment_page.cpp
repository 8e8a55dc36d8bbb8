/*
 * Builds the adjustment preferences page at 420 x 285: one grid row per listed setting field, in
 * the order given, then hands the grid to the page.
 */
#include "gui/edit_pages.h"

AdjustmentPage::AdjustmentPage(wxWindow* parent, const PageContext&)
    : PreferencesPage(parent, wxSize(420, 285)) {
  RowGrid grid(this, controls());
  for (const Field field :
       {Field(&Settings::image_brightness), Field(&Settings::image_contrast),
        Field(&Settings::image_gamma), Field(&Settings::image_invert),
        Field(&Settings::do_image_greyscale), Field(&Settings::do_image_threshold),
        Field(&Settings::image_threshold), Field(&Settings::do_image_dither),
        Field(&Settings::image_dither_algorithm)})
    grid.Add(field);
  SetRows(grid);
}
