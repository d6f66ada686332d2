#include "picture_presenter.h"

#include <algorithm>

#include "page_bridge.h"

PicturePresenter::PicturePresenter(const RasterCanvas &picture, const RimTrace &trace)
    : picture_(picture), trace_(trace)
{
}

void PicturePresenter::NoteChangedArea(const PixelRect &area)
{
    pending_ = pending_.Union(area);
}

void PicturePresenter::Present()
{
    const PixelRect area{std::max(pending_.left, 0), std::max(pending_.top, 0),
                         std::min(pending_.right, picture_.Width()),
                         std::min(pending_.bottom, picture_.Height())};
    pending_ = {};
    if (area.Empty())
        return;
    rgba_.resize(static_cast<std::size_t>(area.right - area.left) * (area.bottom - area.top) * 4);
    std::uint8_t *out = rgba_.data();
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t color = ShownColor(picture_, trace_, x, y);
            *out++ = static_cast<std::uint8_t>(color);
            *out++ = static_cast<std::uint8_t>(color >> 8);
            *out++ = static_cast<std::uint8_t>(color >> 16);
            *out++ = 0xFF;
        }
    ShowPixels(area, rgba_.data());
}

void PicturePresenter::PresentAll()
{
    NoteChangedArea({0, 0, picture_.Width(), picture_.Height()});
    Present();
}
