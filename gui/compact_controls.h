#pragma once

class wxWindow;

/// Lets the controls inside the top-level window `top` shrink to the sizes
/// the window gives them. GTK's own theme pads lists, fields, number boxes
/// and sliders to 30 pixels or more, which would clip their text on a grid
/// whose rows are 30 pixels apart; inside `top` that padding is taken away.
void UseCompactControls(wxWindow* top);

/// Lets a number box be narrower than GTK makes it for the digits of its
/// range (four for -100..100 or 9.99), so its arrows stay inside it.
void LetNumberBoxShrink(wxWindow* box);

/// Keeps the vertical scroll bar of a scrolling panel on the screen, where
/// GTK would show it only while the pointer moves over the panel.
void KeepScrollBarShown(wxWindow* panel);
