// The starts that open a window of their own instead of the window mode:
// the uninstall feedback (-U) and the screenshot mode (-T FOLDER).
#include <cstdio>
#include <random>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/init.h>
#include <wx/settings.h>

#include "gui/input_list.h"
#include "gui/main_window.h"
#include "gui/uninstall_window.h"
#include "gui/window_mode.h"
#include "platform/files.h"
#include "services/addresses.h"
#include "services/screenshot.h"
#include "settings/extensions.h"
#include "settings/product.h"
#include "settings/settings_table.h"

namespace {

// The toolkit, started without a main loop for a window that runs its own
// (a modal dialog, or the screenshot's short loop), and shut down on leaving.
class Toolkit {
 public:
  Toolkit() {
    wxApp::SetInstance(new wxApp);
    ok_ = wxEntryStart(argc_, argv_);
    if (ok_ && !wxTheApp->CallOnInit()) {
      wxEntryCleanup();
      ok_ = false;
    }
  }

  ~Toolkit() {
    if (!ok_)
      return;
    wxTheApp->OnExit();
    wxEntryCleanup();
  }

  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  bool ok() const { return ok_; }

 private:
  char name_[9] = "marlenta";
  char* argv_[2] = {name_, nullptr};
  int argc_ = 1;
  bool ok_ = false;
};

int NoDisplay() {
  std::fprintf(stderr, "%s: cannot open a window (is DISPLAY set?)\n", ProgramTitle().c_str());
  return kExitError;
}

int RunUninstallFeedback() {
  Toolkit toolkit;
  if (!toolkit.ok())
    return NoDisplay();
  UninstallWindow window;
  window.ShowModal();
  return kExitOk;
}

// The window as the screenshot shows it: sample rows, one output folder,
// the focus on the Convert button.
void Stage(MainWindow& window) {
  std::mt19937 random{std::random_device{}()};
  JobList& list = window.session().list;
  for (const std::string& name : ScreenshotSampleNames(kInputExtensions, random))
    list.Add(name, "");
  window.input_list()->Sync();
  window.input_list()->EnsureVisible(kScreenshotVisibleRow);
  wxBitmapComboBox* folders = window.folder_field();
  folders->Append(wxString::FromUTF8(std::string(kScreenshotOutputFolder)),
                  window.icons().Get(IconTable::kMenu, "FavFolder"));
  folders->SetSelection(folders->GetCount() - 1);
  window.format_list()->SetFocus();
  folders->SetFocus();
  window.convert_button()->SetFocus();
}

// Lets the window system run the staged window for a moment, or until it
// is closed; events reach the window but no command is asked for.
void RunBriefly(MainWindow& window) {
  wxGUIEventLoop loop;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
  window.Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent&) { loop.Exit(); });
  timer.StartOnce(kScreenshotDelayMs);
  loop.Run();
}

// The whole window, frame included, with the vendor's address written on it.
wxImage Capture(MainWindow& window) {
  const wxRect outer = window.GetScreenRect();
  wxBitmap shot(outer.GetWidth(), outer.GetHeight(), 24);
  wxMemoryDC dc(shot);
  wxScreenDC screen;
  dc.Blit(0, 0, outer.GetWidth(), outer.GetHeight(), &screen, outer.GetX(), outer.GetY());
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  font.SetPointSize(8);
  dc.SetFont(font);
  dc.SetBackgroundMode(wxTRANSPARENT);
  dc.SetTextForeground(*wxBLACK);
  const wxString address = wxString::FromUTF8(std::string(kVendorWebAddress));
  const TextSpot spot = ScreenshotTextSpot({outer.GetWidth(), outer.GetHeight()},
                                           dc.GetTextExtent(address).GetWidth());
  dc.DrawText(address, spot.x, spot.y);
  dc.SelectObject(wxNullBitmap);
  return shot.ConvertToImage();
}

bool SaveJpeg(wxImage image, const std::string& path) {
  image.SetOption(wxIMAGE_OPTION_QUALITY, kScreenshotJpegQuality);
  return image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_JPEG);
}

int RunScreenshotMode(const std::string& folder_text) {
  const std::optional<std::string> folder = ScreenshotFolder(folder_text, ProgramFolder());
  if (!folder) {
    std::fprintf(stderr, "%s: no folder %s to save the screenshot in\n", ProgramTitle().c_str(),
                 folder_text.c_str());
    return kExitError;
  }
  Toolkit toolkit;
  if (!toolkit.ok())
    return NoDisplay();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
    wxImage::AddHandler(new wxJPEGHandler);

  // Built-in defaults (no config.ini is read or written), the theme as the
  // window start loads it, and no update check.
  WindowSession session;
  ResetSettings(session.settings, WindowDefaults());
  auto* window = new MainWindow(session);
  window->SetSize(kScreenshotX, kScreenshotY, kScreenshotWidth, kScreenshotHeight);
  window->RefreshOutputFolders(true);
  window->NewList();
  window->Show();
  window->Raise();
  window->SendSizeEvent();
  Stage(*window);
  RunBriefly(*window);

  const wxImage shot = Capture(*window);
  window->Destroy();
  const PixelSize thumbnail = ThumbnailSize({shot.GetWidth(), shot.GetHeight()});
  const bool saved =
      SaveJpeg(shot, *folder + std::string(kScreenshotName))
      && SaveJpeg(shot.Scale(thumbnail.width, thumbnail.height, wxIMAGE_QUALITY_HIGH),
                  *folder + std::string(kThumbnailName));
  if (!saved) {
    std::fprintf(stderr, "%s: could not save the screenshot in %s\n", ProgramTitle().c_str(),
                 folder->c_str());
    return kExitError;
  }
  return kExitOk;
}

}  // namespace

WindowModes SpecialWindowModes() {
  return {RunUninstallFeedback, RunScreenshotMode};
}
