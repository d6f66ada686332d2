#include "caption_layout.h"

#include <algorithm>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "caption_fit.h"
#include "ui_text.h"

namespace {

// The least room kept between a label's caption and the next control.
constexpr int kLabelGap = 2;

bool SharesRow(const QRect &a, const QRect &b)
{
    return a.top() < b.bottom() + 1 && b.top() < a.bottom() + 1;
}

// A label's box: from its place to the next control to its right in its
// row, or the panel's edge.
int LabelBoxRight(const CaptionedControl &label, std::span<const CaptionedControl> controls, int designedWidth)
{
    int right = designedWidth;
    for (const CaptionedControl &other : controls)
        if (&other != &label && other.designed.left() > label.designed.left()
            && SharesRow(label.designed, other.designed))
            right = std::min(right, other.designed.left());
    return right;
}

// The widest of the control's captions, in English or in the language shown.
enum class Language { English, Shown };
int WidestCaption(const CaptionedControl &control, Language language)
{
    int widest = 0;
    for (const UserText *caption : control.captions) {
        const QString text = language == Language::Shown
                                 ? UiText(*caption)
                                 : QString::fromUtf8(caption->English().data(),
                                                     static_cast<qsizetype>(caption->English().size()));
        widest = std::max(widest, CaptionWidth(control, text));
    }
    return widest;
}

// The box along the width and how much wider the captions shown need it:
// room is what the box leaves them, never less than the English takes.
ColumnBox BoxOf(const CaptionedControl &control, std::span<const CaptionedControl> controls, int designedWidth)
{
    ColumnBox box{control.designed.left(), control.designed.width(), 0};
    if (control.kind == CaptionedControl::Kind::Plain)
        return box;
    int kept = 0;
    if (control.kind == CaptionedControl::Kind::Label) {
        box.width = LabelBoxRight(control, controls, designedWidth) - box.left;
        kept = kLabelGap;
    }
    const int room = std::max(box.width - kept, WidestCaption(control, Language::English));
    box.grow = std::max(0, WidestCaption(control, Language::Shown) - room);
    return box;
}

}  // namespace

int CaptionWidth(const CaptionedControl &control, const QString &caption)
{
    const int text = control.control->fontMetrics().boundingRect(caption).width();
    if (control.kind != CaptionedControl::Kind::Button)
        return text;
    // The style's margins around a button's text (an empty one, so that no
    // least width of the style's counts).
    QStyleOptionButton option;
    option.initFrom(control.control);
    if (const auto *button = qobject_cast<const QPushButton *>(control.control); button && button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QSize margins = control.control->style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                                                      QSize(0, 0), control.control);
    return text + margins.width();
}

void PlaceForCaptions(QWidget &panel, std::span<const CaptionedControl> controls, int designedWidth, int height)
{
    std::vector<ColumnBox> boxes;
    for (const CaptionedControl &control : controls)
        boxes.push_back(BoxOf(control, controls, designedWidth));
    const FittedColumns fitted = WidenToFit(boxes, designedWidth);
    const bool mirrored = panel.layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const CaptionedControl &control = controls[i];
        QRect placed(fitted.boxes[i].left, control.designed.top(), fitted.boxes[i].width,
                     control.designed.height());
        if (control.kind == CaptionedControl::Kind::Label) {
            // A label is as wide as its caption, at its box's leading edge.
            control.control->adjustSize();
            placed.setSize(control.control->size());
        }
        if (mirrored)
            placed.moveLeft(fitted.width - placed.right() - 1);
        control.control->setGeometry(placed);
    }
    panel.resize(fitted.width, height);
}
