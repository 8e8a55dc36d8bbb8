#include "gui/convert_dialog.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "engine/worker_run.h"
#include "gui/accessible.h"
#include "gui/run_watch.h"
#include "persist/text_table.h"

namespace {

constexpr int kLineWidth = 280;

wxString Wx(const std::string& text) {
  return wxString::FromUTF8(text);
}

// One line that never wraps: a path the average width misjudges is cut in
// its middle by the toolkit rather than wrapped out of sight.
wxStaticText* Line(wxWindow* parent) {
  return new wxStaticText(parent, wxID_ANY, "", wxDefaultPosition, wxSize(kLineWidth, 20),
                          wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE);
}

}  // namespace

ConvertDialog::ConvertDialog(wxWindow* parent, WorkerRun& run, int total,
                             std::function<void(const std::string&)> status)
    : wxDialog(parent, wxID_ANY, Wx(Text("Dialog", "Convert Progress")), wxDefaultPosition,
               wxDefaultSize, wxCAPTION | wxCLOSE_BOX),
      run_(run),
      status_(std::move(status)),
      poll_(this) {
  SetAccessibleName(this, GetTitle());
  file_line_ = Line(this);
  time_line_ = Line(this);
  bar_ = new wxGauge(this, wxID_ANY, 1, wxDefaultPosition, wxSize(kLineWidth, 20),
                     wxGA_HORIZONTAL | wxGA_SMOOTH);
  ok_ = new wxButton(this, wxID_OK, Wx(Text("Dialog", "OK")), wxDefaultPosition, wxSize(80, 25));
  ok_->SetDefault();
  ok_->Disable();
  SetAccessibleName(ok_, ok_->GetLabel());
  SetAccessibleName(bar_, GetTitle());
  view_ = std::make_unique<ConvertProgressView>(total, AverageCharWidth());
  bar_->SetRange(view_->bar_maximum());

  auto* box = new wxBoxSizer(wxVERTICAL);
  box->Add(file_line_, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 10));
  box->Add(time_line_, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));
  box->Add(bar_, wxSizerFlags().Border(wxALL, 10));
  box->Add(ok_, wxSizerFlags().CenterHorizontal().Border(wxBOTTOM, 10));
  time_line_->Show(view_->time_line_shown());
  SetSizerAndFit(box);
  CentreOnParent();
  Show(*view_);

  Bind(wxEVT_TIMER, &ConvertDialog::OnPoll, this);
  Bind(wxEVT_CLOSE_WINDOW, &ConvertDialog::OnClose, this);
  ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
  poll_.Start(kPollMs);
}

int ConvertDialog::AverageCharWidth() {
  wxClientDC dc(this);
  dc.SetFont(GetFont());
  const int width = dc.GetTextExtent("abc123:\\-").GetWidth() / 9;
  return width > 0 ? width : 7;
}

void ConvertDialog::Show(const ConvertProgressView& view) {
  SetTitle(Wx(view.title()));
  file_line_->SetLabel(Wx(view.file_line()));
  SetAccessibleName(file_line_, file_line_->GetLabel());
  time_line_->SetLabel(Wx(view.time_line()));
  SetAccessibleName(time_line_, time_line_->GetLabel());
  bar_->SetValue(std::min(view.bar(), bar_->GetRange()));
}

void ConvertDialog::OnPoll(wxTimerEvent&) {
  if (view_->finished()) {
    // Ended and waiting for OK, unless the program is asked to end.
    if (ExitRequested())
      EndModal(wxID_OK);
    return;
  }
  if (ExitRequested())
    run_.Stop();
  const bool ended = run_.finished();
  // The last poll before the end may have missed the last file's number.
  if (view_->Poll(run_.Progress()) && !ended)
    Show(*view_);
  if (!ended)
    return;
  int converted = run_.Progress().result_count;
  try {
    converted = run_.Wait();
  } catch (const std::exception&) {
    // Out of memory in the worker: the files counted so far stand.
  }
  view_->Finish(converted, stopped_);
  Show(*view_);
  status_(view_->status());
  ok_->Enable();
  ok_->SetFocus();
  poll_.Start(200);  // now only for a request to end the program
}

void ConvertDialog::OnClose(wxCloseEvent& event) {
  if (view_->finished()) {
    EndModal(wxID_OK);
    return;
  }
  event.Veto();
  if (AskToStop(this, run_, "Ask break conversion"))
    stopped_ = true;
}
