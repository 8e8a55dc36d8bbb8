#include "gui/main_window.h"

void MainWindow::ImportFolder(const std::string&) {}

void MainWindow::ImportListFile() {}

void MainWindow::ExportListFile() {}

void MainWindow::Convert() {}
