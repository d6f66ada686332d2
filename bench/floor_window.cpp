// The floor for start-up time, memory and CPU per frame: the least a Qt
// Widgets program needs to show one white 500 x 500 top-level window, titled
// "Floor".
//
// With --label it also shows a second small window holding one text label
// in the control panel's font, to tell the cost of the text stack (font
// configuration, font files, shaping) apart from the rest of the program.
//
// With --animate WxH it changes a W x H square of its picture every 20 ms
// and repaints just that square: the toolkit's own cost of a frame, from the
// timer's tick to the pixels sent to the X server.
#include <cstdio>
#include <cstring>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include "scene_design.h"

namespace {

// The program's fastest frame, at speed position 1.
constexpr int kFrameMs = kFrameMsPerSpeedPosition;

class AnimatedSquare : public QWidget
{
public:
    explicit AnimatedSquare(QSize square)
        : picture_(kImageWidth, kImageHeight, QImage::Format_RGB32),
          square_(QPoint((kImageWidth - square.width()) / 2, (kImageHeight - square.height()) / 2),
                  square)
    {
        picture_.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &AnimatedSquare::NextFrame);
        timer_.start(kFrameMs);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), picture_, event->rect());
    }

private:
    void NextFrame()
    {
        for (int y = square_.top(); y <= square_.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture_.scanLine(y));
            for (int x = square_.left(); x <= square_.right(); ++x)
                line[x] ^= 0x00ffffffu;
        }
        repaint(square_);
    }

    QImage picture_;
    QRect square_;
    QTimer timer_;
};

void SetUpLabelWindow(QWidget &labelWindow)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(10);
    labelWindow.setFont(font);
    labelWindow.setWindowTitle(QStringLiteral("Floor label"));
    labelWindow.move(kPanelPosition.x, kPanelPosition.y);
    auto *label = new QLabel(QStringLiteral("Setting"), &labelWindow);
    label->adjustSize();
    labelWindow.resize(kPanelClientWidth, kPanelClientHeight);
}

QSize SquareFromArgument(const char *text)
{
    int width = 0;
    int height = 0;
    int used = 0;
    if (text == nullptr || std::sscanf(text, "%dx%d%n", &width, &height, &used) != 2 ||
        text[used] != '\0' || width < 1 || height < 1 || width > kImageWidth || height > kImageHeight)
        return {};
    return {width, height};
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    const bool animated = argc > 1 && std::strcmp(argv[1], "--animate") == 0;
    const QSize square = animated ? SquareFromArgument(argc > 2 ? argv[2] : nullptr) : QSize();
    if (animated && square.isEmpty()) {
        std::fprintf(stderr, "usage: floor_window [--label | --animate WxH]\n");
        return 2;
    }

    const std::unique_ptr<QWidget> shown =
        animated ? std::make_unique<AnimatedSquare>(square) : std::make_unique<QWidget>();
    QWidget &window = *shown;
    window.setWindowTitle(QStringLiteral("Floor"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(kImageWidth, kImageHeight);

    QWidget labelWindow;
    if (withLabel) {
        SetUpLabelWindow(labelWindow);
        window.move(kDrawingFramePosition.x, kDrawingFramePosition.y);
    }
    window.show();
    if (withLabel)
        labelWindow.show();
    return application.exec();
}
