#pragma once

#include <string>
#include <vector>

#include <wx/listctrl.h>

#include "engine/job.h"

/// The main window's list of input files: a virtual report list over the job
/// list, one row per entry in the order added, so that tens of thousands of
/// rows cost no widgets. The job list must not change while the list paints
/// it; call Sync after every change.
class InputList : public wxListCtrl {
 public:
  InputList(wxWindow* parent, const JobList& list);

  /// Shows the job list as it now stands.
  void Sync();

  /// Selected rows, ascending.
  std::vector<std::size_t> SelectedRows() const;

  /// The rows' paths joined by CR LF, without a final line break.
  std::string SelectedText() const;

  void SelectAllRows();

  /// Clears the selection and selects `row` alone.
  void SelectOnly(long row);

  /// The child window that shows the rows (and takes the focus and the clicks).
  wxWindow* RowsWindow() const;

 private:
  wxString OnGetItemText(long item, long column) const override;
  void OnSize(wxSizeEvent& event);

  const JobList& list_;
};
