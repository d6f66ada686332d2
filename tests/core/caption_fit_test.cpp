// The panel's columns widened for longer captions: nothing moves without a
// caption that needs it; a box that needs room gets it; order, shared edges
// and the gaps between boxes are kept.
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "caption_fit.h"

namespace {

// Two rows of the panel's kind: buttons above, a label and fields below,
// some sharing edges.
const std::vector<ColumnBox> kRows = {
    {7, 60, 0},  {78, 59, 0}, {150, 59, 0},              // buttons
    {20, 19, 0}, {39, 40, 0}, {91, 40, 0}, {131, 22, 0},  // label, fields, label
    {153, 45, 0},                                        // a control on the right
};
constexpr int kWidth = 238;

bool Overlap(const ColumnBox &a, const ColumnBox &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width;
}

TEST(CaptionFit, NothingToGrowKeepsTheDesign)
{
    const FittedColumns fitted = WidenToFit(kRows, kWidth);
    ASSERT_EQ(fitted.boxes.size(), kRows.size());
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        EXPECT_EQ(fitted.boxes[i].left, kRows[i].left) << i;
        EXPECT_EQ(fitted.boxes[i].width, kRows[i].width) << i;
    }
    EXPECT_EQ(fitted.width, kWidth);
}

TEST(CaptionFit, AGrownBoxPushesWhatLiesToItsRightByItsGrowthOnly)
{
    struct Case {
        std::size_t grown;
        int grow;
    };
    for (const Case c : {Case{0, 13}, Case{3, 5}, Case{7, 30}, Case{1, 1}}) {
        std::vector<ColumnBox> boxes = kRows;
        boxes[c.grown].grow = c.grow;
        const FittedColumns fitted = WidenToFit(boxes, kWidth);
        const int right = kRows[c.grown].left + kRows[c.grown].width;
        EXPECT_EQ(fitted.boxes[c.grown].width, kRows[c.grown].width + c.grow) << c.grown;
        EXPECT_EQ(fitted.width, kWidth + c.grow) << c.grown;
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            // Left of the grown box's right edge nothing moves; from it on
            // everything moves by the growth.
            const int expected = kRows[i].left >= right ? kRows[i].left + c.grow : kRows[i].left;
            EXPECT_EQ(fitted.boxes[i].left, expected) << c.grown << " moves " << i;
        }
    }
}

TEST(CaptionFit, RandomGrowthsKeepOrderEdgesAndGapsAndGiveEachItsRoom)
{
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> growth(0, 40), pick(0, 3);
    for (int round = 0; round < 200; ++round) {
        std::vector<ColumnBox> boxes = kRows;
        int total = 0;
        for (ColumnBox &box : boxes)
            if (pick(random) == 0) {
                box.grow = growth(random);
                total += box.grow;
            }
        const FittedColumns fitted = WidenToFit(boxes, kWidth);
        EXPECT_LE(fitted.width, kWidth + total);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const ColumnBox &a = fitted.boxes[i];
            EXPECT_EQ(a.width, kRows[i].width + boxes[i].grow);
            EXPECT_LE(a.left + a.width, fitted.width);
            for (std::size_t j = 0; j < boxes.size(); ++j) {
                const ColumnBox &b = fitted.boxes[j];
                if (kRows[i].left == kRows[j].left) {
                    EXPECT_EQ(a.left, b.left);
                }
                if (kRows[i].left + kRows[i].width <= kRows[j].left) {
                    EXPECT_FALSE(Overlap(a, b)) << i << " and " << j;
                    EXPECT_GE(b.left - (a.left + a.width), kRows[j].left - (kRows[i].left + kRows[i].width));
                }
            }
        }
    }
}

}  // namespace
