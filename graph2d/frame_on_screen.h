// A window's frame kept on its screen, for the placing rule of
// window_placement.h: the panel at start-up, the drawing window when a larger
// view grows it.
#pragma once

#include <QSize>
#include <QWidget>

// Moves the window's frame, of frameSize (which may differ from the frame's
// size until a resize is applied), the least that brings it within its
// screen's available area; leaves it where it is when it fits.
void KeepFrameOnScreen(QWidget &window, const QSize &frameSize);
