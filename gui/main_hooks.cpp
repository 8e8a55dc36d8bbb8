// The main window's doors to the windows that are built on top of it. Each
// method here is the one place its window is opened from.
#include "gui/main_window.h"

void MainWindow::OpenPreferences() {
  // The Preferences window opens here at session_.job.preferences_start_page.
  session_.job.preferences_start_page = 0;
}

void MainWindow::OpenCustomConverter() {}

void MainWindow::OpenAbout() {}
