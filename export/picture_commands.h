// Saving and copying the drawing window's picture as it is shown.
#pragma once

#include "Graph2d_2005.h"
#include "picture_formats.h"

// What the window shows, as the formats read it.
ShownPicture PictureShownBy(const TDraw2D &window);

// Asks for a file and writes the picture as shown to it, in the format
// chosen (picture_formats.h); throws std::runtime_error when it cannot.
void SavePicture(TDraw2D &window);

// Puts the picture as shown on the clipboard.
void CopyPicture(const TDraw2D &window);
