#pragma once

class wxWindow;

/// Lets the controls inside the top-level window `top` shrink to the sizes
/// the window gives them. GTK's own theme pads lists, fields, number boxes
/// and sliders to 30 pixels or more, which would clip their text on a grid
/// whose rows are 30 pixels apart; inside `top` that padding is taken away.
void UseCompactControls(wxWindow* top);
