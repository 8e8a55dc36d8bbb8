/*
 * Names a window twice, as its wx name and, when it has a GTK widget, as its ATK accessible name;
 * reading goes back through that same ATK object.
 */
#include "gui/accessible.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// Gives null for a null window or one without a native widget.
AtkObject* Accessible(wxWindow* window) {
  GtkWidget* widget = window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
  return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

}  // namespace

void SetAccessibleName(wxWindow* window, const wxString& name) {
  window->SetName(name);
  if (AtkObject* accessible = Accessible(window))
    atk_object_set_name(accessible, name.utf8_str());
}

wxString AccessibleName(wxWindow* window) {
  AtkObject* accessible = Accessible(window);
  const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
  return name ? wxString::FromUTF8(name) : wxString();
}
