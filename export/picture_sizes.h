// The sizes a PNG is saved at, offered as save-dialog filters after the
// formats' own: the picture pixel for pixel (the formats' filter, the
// default), each pixel a whole block of 2 to 4, or drawn smooth from its
// figures at a side asked for (a poster).
#pragma once

#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "draw2d_surface.h"
#include "explanation_layer.h"
#include "rim_trace.h"

struct PictureSize {
    QString filter;      // e.g. "PNG image, 1000 x 1000 (*.png)"
    int factor = 1;      // each picture pixel a block of factor x factor
    bool drawn = false;  // drawn smooth from the figures, its side asked for
};

// A file type for the picture 2 to 4 times as large (factor), each pixel a
// whole block, e.g. "PNG image, 1000 x 1000, each pixel 2 x 2 (*.png)".
QString WholeBlocksFilter(const QString &kind, const QString &suffix, int factor);

// Those of factors 2 to 4 for a kind of file.
QStringList WholeBlocksFilters(const QString &kind, const QString &suffix);

// The factor a filter of WholeBlocksFilter's names; 1 for any other.
int WholeBlocksFactor(const QString &filter, const QString &kind, const QString &suffix);

// 2 to 4 times the picture's size, then drawn at a side asked for.
const std::vector<PictureSize> &LargerPictureSizes();

QStringList LargerPictureSizeFilters();

// The size a filter names: 1 x for the formats' filters.
PictureSize ChosenPictureSize(const QString &filter);

// The picture as shown at 1:1 (image), in that size: whole blocks, or drawn
// from the figures at a side asked for in a small dialog over parent.
// Empty when the dialog was cancelled.  The angles, when given and shown,
// are drawn over the drawn picture as the image has them.
QImage SizedPicture(const QImage &image, const TDraw2DSurface &surface, const RimTrace &trace,
                    const PictureSize &size, QWidget *parent, const AngleOverlay *angles = nullptr);
