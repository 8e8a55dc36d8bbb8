/*
 * Gives the Preferences pages and their inner panels their scrolling. A page built with an inner
 * size gets a vertical scroll bar and a scroll rate, and SetRows then hands its grid to
 * FinishScrolling. A panel from NewScrollingPanel needs FinishScrolling once its rows are on its
 * own grid.
 */
#include "gui/preferences_page.h"

#include <wx/sizer.h>

#include "gui/compact_controls.h"

namespace {

constexpr int kScrollStep = 10;

}  // namespace

PreferencesPage::PreferencesPage(wxWindow* parent, std::optional<wxSize> scroll_inner)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, kPageAreaSize,
                       wxBORDER_NONE | (scroll_inner ? wxVSCROLL : 0)),
      scroll_inner_(scroll_inner) {
  if (scroll_inner) {
    SetScrollRate(0, kScrollStep);
    KeepScrollBarShown(this);
  }
}

void PreferencesPage::SetRows(RowGrid& grid) {
  // A scrolling page also needs the grid's minimum set to the inner size and FitInside, which a
  // plain SetSizer skips.
  if (scroll_inner_) {
    FinishScrolling(this, grid, *scroll_inner_);
    return;
  }
  SetSizer(grid.sizer());
}

wxScrolledWindow* NewScrollingPanel(wxWindow* parent, wxSize size, wxSize inner) {
  auto* panel =
      new wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE | wxVSCROLL);
  panel->SetMinSize(size);
  panel->SetScrollRate(0, kScrollStep);
  KeepScrollBarShown(panel);
  panel->SetVirtualSize(inner);
  return panel;
}

void FinishScrolling(wxScrolledWindow* panel, RowGrid& grid, wxSize inner) {
  grid.sizer()->SetMinSize(inner);
  panel->SetSizer(grid.sizer());
  panel->FitInside();
}
