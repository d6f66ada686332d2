// Contrast between two colours as readers of text perceive it.
#pragma once

struct Rgb8 {
    int red = 0, green = 0, blue = 0;  // 0 to 255, sRGB
};

// The contrast ratio (lighter + 0.05) / (darker + 0.05) of the colours'
// relative luminances: 1 for equal colours, 21 for black on white.
double ContrastRatio(const Rgb8 &a, const Rgb8 &b);

// The lightest grey that reaches the ratio against the background, so that
// text in it reads well yet still looks greyed; black when none lighter does.
Rgb8 ReadableGrey(const Rgb8 &background, double ratio);
