#include "Graph2d_2005.h"

namespace {

QFont WindowFont()
{
    QFont font;
    // The designed face first, then ones of like width found on Linux.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(10);
    return font;
}

}  // namespace

TDraw2D::TDraw2D()
{
    setWindowTitle(QStringLiteral("2D - Curves"));
    setFont(WindowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 500, 500);
    Image1 = new TPictureView(Picture(), Panel1);
    Image1->setGeometry(0, 0, 500, 500);
    setAccessibleName(QStringLiteral("Drawing"));
    Image1->setAccessibleName(QStringLiteral("Picture of the rolling wheel"));

    move(263, 107);
    resize(500, 500);
    show();
}

void TDraw2D::SetImageSize(int width, int height)
{
    Panel1->resize(width, height);
    Picture().SetSize(width, height);
    Image1->SizeToPicture();
    show();
}

void TDraw2D::PictureChanged()
{
    if (const auto area = Picture().TakeRepaint())
        Image1->InvalidateArea(*area);
}
