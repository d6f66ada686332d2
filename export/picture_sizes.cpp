/*
 * Names the picture sizes offered as save-dialog filters and makes the image for the one chosen.
 * The filter text is the key: the choice comes back as that string, and WholeBlocksFactor and
 * ChosenPictureSize look it up among the generated texts. SizedPicture then enlarges the pixels,
 * or asks for a side and redraws the figures.
 */
#include "picture_sizes.h"

#include <algorithm>

#include <QInputDialog>

#include "scene_design.h"
#include "smooth_picture.h"
#include "ui_text.h"
#include "view_scale.h"

namespace {

// A poster for a wall: four times the picture across.
constexpr int kDrawnSideAtFirst = 4 * kImageWidth;
constexpr int kLargestDrawnSide = 10000;  // 400 MB of pixels at most

}  // namespace

QString WholeBlocksFilter(const QString &kind, const QString &suffix, int factor)
{
    return UiText(UserTextFor("file_type.whole_blocks"),
                  {kind, QString::number(kImageWidth * factor), QString::number(kImageHeight * factor),
                   QString::number(factor), suffix});
}

QStringList WholeBlocksFilters(const QString &kind, const QString &suffix)
{
    QStringList filters;
    for (int factor = 2; factor <= kLargestViewScale; ++factor)
        filters << WholeBlocksFilter(kind, suffix, factor);
    return filters;
}

int WholeBlocksFactor(const QString &filter, const QString &kind, const QString &suffix)
{
    // The list starts at factor 2, so index 0 gives 2 and index 2 gives 4; indexOf returns -1 for
    // an unknown filter, which gives 1.
    return std::max(1, static_cast<int>(WholeBlocksFilters(kind, suffix).indexOf(filter)) + 2);
}

const std::vector<PictureSize> &LargerPictureSizes()
{
    static const std::vector<PictureSize> sizes = [] {
        std::vector<PictureSize> list;
        for (int factor = 2; factor <= kLargestViewScale; ++factor)
            list.push_back({WholeBlocksFilter(UiText(UserTextFor("file_type.png")),
                                              QStringLiteral("png"), factor),
                            factor, false});
        list.push_back({UiText(UserTextFor("file_type.drawn"),
                               {UiText(UserTextFor("file_type.png")), QStringLiteral("png")}),
                        1, true});
        return list;
    }();
    return sizes;
}

QStringList LargerPictureSizeFilters()
{
    QStringList filters;
    for (const PictureSize &size : LargerPictureSizes())
        filters << size.filter;
    return filters;
}

PictureSize ChosenPictureSize(const QString &filter)
{
    for (const PictureSize &size : LargerPictureSizes())
        if (size.filter == filter)
            return size;
    // An unknown filter gets the defaults, factor 1 and not drawn, which SizedPicture answers with
    // the image unchanged.
    return {};
}

QImage SizedPicture(const QImage &image, const TDraw2DSurface &surface, const RimTrace &trace,
                    const PictureSize &size, QWidget *parent, const AngleOverlay *angles)
{
    // FastTransformation takes the nearest pixel without blending, so at factor 3 one pixel
    // becomes a sharp 3 x 3 block.
    if (!size.drawn)
        return size.factor == 1 ? image
                                : image.scaled(image.size() * size.factor, Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
    bool accepted = false;
    const int side = QInputDialog::getInt(
        parent, UiText(UserTextFor("dialog.drawn_size.title")),
        UiText(UserTextFor("dialog.drawn_size.label")), kDrawnSideAtFirst, image.width(),
        kLargestDrawnSide, 100, &accepted);
    // The null image is how the caller learns of a cancelled dialog, so it has to be tested before
    // it is used.
    if (!accepted)
        return {};
    return SmoothPictureImage(surface.Vectors(), trace, image.size(), side, angles);
}
