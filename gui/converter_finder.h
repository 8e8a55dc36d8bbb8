#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

/// The custom converter window: two extensions, From and To, and Search,
/// which opens the vendor's converter finder for the pair in the browser
/// (services/addresses.h ConverterFinderAddress). With either side empty
/// after the address rule it warns and stays open.
class ConverterFinder : public wxDialog {
 public:
  explicit ConverterFinder(wxWindow* parent);

  wxTextCtrl* from_field() { return from_; }

  wxTextCtrl* to_field() { return to_; }

 private:
  void OnSearch(wxCommandEvent& event);

  wxTextCtrl* from_ = nullptr;
  wxTextCtrl* to_ = nullptr;
};
