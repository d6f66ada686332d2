// The panel's controls placed for the captions of the language shown: as
// designed where every caption fits its box (English always does), the
// columns widened where one needs more room (caption_fit.h), and the whole
// mirrored in a right-to-left language.
#pragma once

#include <span>
#include <vector>

#include <QRect>
#include <QString>
#include <QWidget>

#include "user_texts.h"

struct CaptionedControl {
    enum class Kind { Button, Label, Plain };
    QWidget *control = nullptr;
    Kind kind = Kind::Plain;
    QRect designed;  // a label's: its place, its height; its width is ignored
    std::vector<const UserText *> captions;  // the captions it may show
};

// Places each control and sizes the panel, designedWidth wide at least.
void PlaceForCaptions(QWidget &panel, std::span<const CaptionedControl> controls, int designedWidth,
                      int height);

// The width a caption needs in the control: its text and, for a button,
// the style's margins.
int CaptionWidth(const CaptionedControl &control, const QString &caption);
