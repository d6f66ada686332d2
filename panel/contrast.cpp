/*
 * Measures the contrast of two colours from their luminances and finds a grey for text by trying
 * levels from light to dark.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb8 &color)
{
    return 0.2126 * Linear(color.red) + 0.7152 * Linear(color.green)
           + 0.0722 * Linear(color.blue);
}

}  // namespace

double ContrastRatio(const Rgb8 &a, const Rgb8 &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb8 ReadableGrey(const Rgb8 &background, double ratio)
{
    // Level 0 is left to the final return, which also serves backgrounds where no grey qualifies,
    // such as black.
    for (int level = 255; level > 0; --level) {
        const Rgb8 grey{level, level, level};
        if (Luminance(grey) < Luminance(background) && ContrastRatio(grey, background) >= ratio)
            return grey;
    }
    return {0, 0, 0};
}
