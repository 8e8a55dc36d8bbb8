/*
 * Builds the Frame preferences page: the frame-mode row, then a scrolling panel of the solid
 * frame's four edges, their colours and the opacity, shown only while the mode shown is the solid
 * frame.
 */
#include "gui/edit_pages.h"

namespace {

const wxSize kPanelSize{450, 215};
// The inner area is 310 high inside a panel 215 high, so the rows scroll.
const wxSize kPanelInner{420, 310};

}  // namespace

FramePage::FramePage(wxWindow* parent, const PageContext&) : PreferencesPage(parent) {
  RowGrid grid(this, controls());
  grid.Add(&Settings::do_frame);
  wxScrolledWindow* solid = NewScrollingPanel(this, kPanelSize, kPanelInner);
  RowGrid rows(solid, controls());
  for (const Field field :
       {Field(&Settings::solid_left), Field(&Settings::solid_right), Field(&Settings::solid_top),
        Field(&Settings::solid_bottom), Field(&Settings::solid_left_color),
        Field(&Settings::solid_right_color), Field(&Settings::solid_top_color),
        Field(&Settings::solid_bottom_color), Field(&Settings::solid_opacity)})
    rows.Add(field);
  FinishScrolling(solid, rows, kPanelInner);
  solid->Hide();
  grid.AddBelow(solid);
  solid_ = solid;
  SetRows(grid);
  controls().OnRefresh([this](const Settings& shown) {
    const bool show = shown.do_frame == codes::kSolidFrame;
    // Show and Layout run only when visibility actually changes, so a refresh that leaves the mode
    // alone does no relayout.
    if (solid_->IsShown() != show) {
      solid_->Show(show);
      Layout();
    }
  });
}
