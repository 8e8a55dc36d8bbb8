// The main window's doors to the windows that are built on top of it. Each
// method here is the one place its window is opened from.
#include "gui/about_window.h"
#include "gui/converter_finder.h"
#include "gui/main_window.h"
#include "gui/preferences_window.h"

void MainWindow::OpenPreferences() {
  PreferencesWindow preferences(this, session_, themes_, icons_,
                                session_.job.preferences_start_page);
  session_.job.preferences_start_page = 0;
  preferences.ShowModal();
  if (const std::optional<Rebuild> rebuild = preferences.stored())
    ApplyInterfaceChanges(*rebuild);
  SetFocus();
}

void MainWindow::OpenCustomConverter() {
  ConverterFinder finder(this);
  finder.ShowModal();
  SetFocus();
}

void MainWindow::OpenAbout() {
  AboutWindow about(this, icons_);
  about.ShowModal();
  SetFocus();
}
