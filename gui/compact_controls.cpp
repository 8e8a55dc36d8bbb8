/*
 * Installs, once per process, a screen-wide GTK style sheet whose rules match only widgets inside
 * a window named kName, then gives the passed top-level window that name. The other two functions
 * each adjust the single GTK widget behind one wx window. A window is compacted only once it
 * carries the name.
 */
#include "gui/compact_controls.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

constexpr char kName[] = "marlenta-compact";

// Scoped by the window's name, so nothing outside it changes.
constexpr char kCss[] = R"css(
#marlenta-compact button,
#marlenta-compact entry,
#marlenta-compact spinbutton,
#marlenta-compact combobox button {
  min-height: 0;
  padding-top: 0;
  padding-bottom: 0;
}
#marlenta-compact entry { padding-left: 4px; padding-right: 4px; }
#marlenta-compact combobox button { padding-left: 4px; padding-right: 4px; }
#marlenta-compact spinbutton entry { min-width: 0; padding-left: 2px; padding-right: 0; }
#marlenta-compact spinbutton button {
  min-width: 0;
  padding-left: 0;
  padding-right: 0;
  -gtk-icon-transform: scale(0.75);
}
#marlenta-compact scale { min-height: 0; padding-top: 0; padding-bottom: 0; }
#marlenta-compact scale slider { min-height: 12px; min-width: 12px; margin: -5px 0; }
)css";

}  // namespace

void UseCompactControls(wxWindow* top) {
  // The provider is added to the whole screen, so it is loaded once; later calls only name their
  // window.
  static bool installed = false;
  if (!installed) {
    GtkCssProvider* provider = gtk_css_provider_new();
    // Length -1 has GTK read kCss up to its terminating NUL; the error argument is null, so a
    // parse error is not reported here.
    gtk_css_provider_load_from_data(provider, kCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference to the provider, so dropping ours does not remove the
    // rules.
    g_object_unref(provider);
    installed = true;
  }
  // A window with no native widget yet gets no name and so no compact styling.
  if (auto* widget = static_cast<GtkWidget*>(top->GetHandle()))
    gtk_widget_set_name(widget, kName);
}

void LetNumberBoxShrink(wxWindow* box) {
  // Only a GtkEntry, which GtkSpinButton derives from, has a width in characters; any other widget
  // is left as it is.
  if (auto* widget = static_cast<GtkWidget*>(box->GetHandle()); widget && GTK_IS_ENTRY(widget))
    gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
}

void KeepScrollBarShown(wxWindow* panel) {
  auto* widget = static_cast<GtkWidget*>(panel->GetHandle());
  if (widget && GTK_IS_SCROLLED_WINDOW(widget))
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}
