#include "picture_sizes.h"

#include <QInputDialog>

#include "scene_design.h"
#include "smooth_picture.h"
#include "view_scale.h"

namespace {

// A poster for a wall: four times the picture across.
constexpr int kDrawnSideAtFirst = 4 * kImageWidth;
constexpr int kLargestDrawnSide = 10000;  // 400 MB of pixels at most

}  // namespace

const std::vector<PictureSize> &LargerPictureSizes()
{
    static const std::vector<PictureSize> sizes = [] {
        std::vector<PictureSize> list;
        for (int factor = 2; factor <= kLargestViewScale; ++factor)
            list.push_back({QStringLiteral("PNG image, %1 x %2, each pixel %3 x %3 (*.png)")
                                .arg(kImageWidth * factor)
                                .arg(kImageHeight * factor)
                                .arg(factor),
                            factor, false});
        list.push_back({QStringLiteral("PNG image drawn smooth at a size you choose (*.png)"), 1,
                        true});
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
    return {};
}

QImage SizedPicture(const QImage &image, const TDraw2DSurface &surface, const RimTrace &trace,
                    const PictureSize &size, QWidget *parent)
{
    if (!size.drawn)
        return size.factor == 1 ? image
                                : image.scaled(image.size() * size.factor, Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
    bool accepted = false;
    const int side = QInputDialog::getInt(
        parent, QStringLiteral("Size of the drawn picture"),
        QStringLiteral("Width and height in pixels:"), kDrawnSideAtFirst, image.width(),
        kLargestDrawnSide, 100, &accepted);
    if (!accepted)
        return {};
    return SmoothPictureImage(surface.Vectors(), trace, image.size(), side);
}
