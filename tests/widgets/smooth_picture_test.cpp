// The picture drawn smooth from its figures: the traced point's dot where
// the trace has it, as large as the raster draws it, and none without it.
#include <QtTest>

#include "rim_trace.h"
#include "scene_design.h"
#include "smooth_picture.h"
#include "vector_scene.h"

class SmoothPictureTest : public QObject {
    Q_OBJECT

private slots:
    void theDotIsDrawnWhereTheTraceHasIt()
    {
        constexpr int kPicture = 100, kSide = 400, kScale = kSide / kPicture;
        RimTrace trace(kPicture, kPicture);
        trace.SetShown(true);
        const VectorScene figures;
        const QSize size(kPicture, kPicture);
        const auto black = [&](const QImage &image, double x, double y) {
            // (x, y) in picture pixels, on the pixel's centre as drawn.
            return image.pixel(int((x + 0.5) * kScale), int((y + 0.5) * kScale)) == qRgb(0, 0, 0);
        };
        QVERIFY(!black(SmoothPictureImage(figures, trace, size, kSide), 40.3, 59.6));

        trace.SetDot(PixelPoint{40.3, 59.6});
        const QImage dotted = SmoothPictureImage(figures, trace, size, kSide);
        QVERIFY(black(dotted, 40.3, 59.6));
        // Its edge a radius and a half from the centre: inside, then beyond.
        QVERIFY(black(dotted, 40.3 + kTracedPointDotRadius + 0.3, 59.6));
        QVERIFY(!black(dotted, 40.3 + kTracedPointDotRadius + 0.8, 59.6));

        trace.SetDot(std::nullopt);
        QVERIFY(!black(SmoothPictureImage(figures, trace, size, kSide), 40.3, 59.6));
    }
};

QTEST_MAIN(SmoothPictureTest)
#include "smooth_picture_test.moc"
