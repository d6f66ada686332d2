// The face both windows are designed in, at a given character height, with
// faces of like width found on Linux after it.
#pragma once

#include <QFont>

inline QFont DesignFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}
