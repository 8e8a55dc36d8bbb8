#pragma once

class wxButton;
class wxWindow;

/// The small "..." button beside a list or field that opens its chooser.
wxButton* NewChooserButton(wxWindow* parent);
