#pragma once

#include <wx/string.h>

class wxWindow;

/// Gives a control its label or tooltip text as its name, both for wx
/// (FindWindowByName) and for screen readers (the accessible name).
void SetAccessibleName(wxWindow* window, const wxString& name);

/// The accessible name screen readers get, for tests; "" when none.
wxString AccessibleName(wxWindow* window);
