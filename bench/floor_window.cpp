// The floor for start-up time and memory: the least a Qt Widgets program
// needs to show one white 500 x 500 top-level window, titled "Floor".
//
// With --label it also shows a second small window holding one text label
// in the control panel's font, to tell the cost of the text stack (font
// configuration, font files, shaping) apart from the rest of the program.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(500, 500);

    QWidget labelWindow;
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        QFont font;
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setPixelSize(10);
        labelWindow.setFont(font);
        labelWindow.setWindowTitle(QStringLiteral("Floor label"));
        labelWindow.move(35, 43);
        auto *label = new QLabel(QStringLiteral("Setting"), &labelWindow);
        label->adjustSize();
        labelWindow.resize(238, 208);
        window.move(280, 40);
    }
    window.show();
    if (!labelWindow.windowTitle().isEmpty())
        labelWindow.show();
    return application.exec();
}
