/*
 * Shows the job list as a virtual report list: the control keeps only a row count, and
 * OnGetItemText reads each row's path from the job list when the row is painted. Sync has to be
 * called after every change to the job list so that the count matches it. The selection helpers
 * work with row indexes into that same list, and OnSize stretches the single column to the
 * window's width.
 */
#include "gui/input_list.h"

#include "gui/accessible.h"
#include "persist/text_table.h"
#include "services/main_layout.h"

InputList::InputList(wxWindow* parent, const JobList& list)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxBORDER_THEME),
      list_(list) {
  const wxString heading = wxString::FromUTF8(Text("General", "Filename"));
  InsertColumn(0, heading);
  SetAccessibleName(this, heading);
  Bind(wxEVT_SIZE, &InputList::OnSize, this);
}

void InputList::Sync() {
  SetItemCount(static_cast<long>(list_.size()));
  Refresh();
}

std::vector<std::size_t> InputList::SelectedRows() const {
  std::vector<std::size_t> rows;
  // GetNextItem starting from -1 walks the selected rows in ascending order and returns -1 after
  // the last.
  for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
       row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    rows.push_back(static_cast<std::size_t>(row));
  return rows;
}

std::string InputList::SelectedText() const {
  std::string text;
  for (const std::size_t row : SelectedRows())
    if (row < list_.size())
      text += list_.entries()[row].path + "\r\n";
  // Each path gets CR LF, and then the final break is trimmed, so rows a and b give "a\r\nb". Line
  // feeds are stripped before carriage returns because the text ends in "\r\n".
  while (!text.empty() && text.back() == '\n')
    text.pop_back();
  while (!text.empty() && text.back() == '\r')
    text.pop_back();
  return text;
}

void InputList::SelectAllRows() {
  // Item -1 addresses every row, so the selection is first cleared and then set on all rows.
  if (GetItemCount() == 0)
    return;
  SetItemState(-1, 0, wxLIST_STATE_SELECTED);
  SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void InputList::SelectOnly(long row) {
  SetItemState(-1, 0, wxLIST_STATE_SELECTED);
  // An out-of-range row only clears the selection: -1, for example, leaves no row selected.
  if (row >= 0 && row < GetItemCount()) {
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
  }
}

wxWindow* InputList::RowsWindow() const {
  // Looks for the child whose class is wxListMainWindow; when there is none, the control itself is
  // returned.
  for (wxWindow* child : GetChildren())
    if (child->GetClassInfo()->GetClassName() == wxString("wxListMainWindow"))
      return child;
  return const_cast<InputList*>(this);
}

wxString InputList::OnGetItemText(long item, long) const {
  if (item < 0 || static_cast<std::size_t>(item) >= list_.size())
    return {};
  return wxString::FromUTF8(list_.entries()[item].path);
}

void InputList::OnSize(wxSizeEvent& event) {
  // The width is floored at 0 so a narrow window never asks for a negative width, and Skip lets
  // the default size handling run as well.
  SetColumnWidth(0, std::max(0, event.GetSize().GetWidth() - main_layout::kColumnInset));
  event.Skip();
}
