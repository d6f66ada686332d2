#include "Graph2d_2005.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include "design_font.h"
#include "scene_design.h"

namespace {

// Ends a wait once the watched widget is being painted.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QEventLoop &loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            loop_.quit();
        return false;
    }

private:
    QEventLoop &loop_;
};

}  // namespace

TDraw2D::TDraw2D()
{
    // Designed caption and place, shown on creation; the panel's start-up renames and moves it.
    setWindowTitle(QStringLiteral("2D - Curves"));
    setFont(DesignFont(10));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, kImageWidth, kImageHeight);
    Image1 = new TPictureView(Picture(), Panel1);
    Image1->setGeometry(0, 0, kImageWidth, kImageHeight);
    SetRepaintListener([this](const PixelRect &area) { Image1->InvalidateArea(area); });
    Image1->setAccessibleName(QStringLiteral("Picture of the rolling wheel"));

    move(263, 107);  // the designed place (see the caption)
    resize(kImageWidth, kImageHeight);
    show();
}

void TDraw2D::SetImageSize(int width, int height)
{
    Panel1->resize(width, height);
    Picture().SetSize(width, height);
    Image1->SizeToPicture();
    show();
}

void TDraw2D::AwaitFirstPaint(int timeoutMs)
{
    if (!isVisible() || isMinimized())
        return;
    QEventLoop loop;
    PaintWatcher watcher(loop);
    Image1->installEventFilter(&watcher);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    Image1->removeEventFilter(&watcher);
}
