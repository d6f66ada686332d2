// The typed name and the chosen file type against the file written: the
// ending chooses among the formats written, a bare name takes the type's,
// another ending is refused, whatever the type.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_name_rule.h"

namespace {

const std::vector<std::string> kPictureEndings{"png", "svg", "bmp", "jpg", "jpeg"};
const std::vector<std::string> kRecordingEndings{"gif"};

struct Case {
    const char *typed;
    const char *chosen;                          // the file type's ending
    const std::vector<std::string> *writable;
    const char *written;                         // nullptr: refused
    const char *format;
};

const Case kCases[] = {
    // The typed ending wins over the chosen type when it is written.
    {"deltoid.svg", "png", &kPictureEndings, "deltoid.svg", "svg"},
    {"deltoid.png", "svg", &kPictureEndings, "deltoid.png", "png"},
    {"pic.bmp", "png", &kPictureEndings, "pic.bmp", "bmp"},
    {"pic.jpg", "svg", &kPictureEndings, "pic.jpg", "jpg"},
    {"Pic.JPEG", "png", &kPictureEndings, "Pic.JPEG", "jpeg"},
    {"lesson.Svg", "png", &kPictureEndings, "lesson.Svg", "svg"},
    // A bare name takes the chosen type's ending.
    {"deltoid", "svg", &kPictureEndings, "deltoid.svg", "svg"},
    {"deltoid", "png", &kPictureEndings, "deltoid.png", "png"},
    {"deltoid.", "svg", &kPictureEndings, "deltoid.svg", "svg"},
    {"/home/t/.png", "png", &kPictureEndings, "/home/t/.png.png", "png"},
    {"/home/t.v2/deltoid", "png", &kPictureEndings, "/home/t.v2/deltoid.png", "png"},
    {"C:\\users\\t.v2\\deltoid", "svg", &kPictureEndings, "C:\\users\\t.v2\\deltoid.svg", "svg"},
    {"C:\\users\\t\\deltoid.bmp", "png", &kPictureEndings, "C:\\users\\t\\deltoid.bmp", "bmp"},
    // Another ending is refused, whatever the chosen type.
    {"worksheet.docx", "png", &kPictureEndings, nullptr, nullptr},
    {"worksheet.docx", "svg", &kPictureEndings, nullptr, nullptr},
    {"lesson.png.txt", "png", &kPictureEndings, nullptr, nullptr},
    {"roll.gif", "png", &kPictureEndings, nullptr, nullptr},
    // The recording writes GIF only.
    {"roll", "gif", &kRecordingEndings, "roll.gif", "gif"},
    {"roll.GIF", "gif", &kRecordingEndings, "roll.GIF", "gif"},
    {"roll.mp4", "gif", &kRecordingEndings, nullptr, nullptr},
    {"roll.png", "gif", &kRecordingEndings, nullptr, nullptr},
};

TEST(FileNameRule, TypedNameAndChosenTypeGiveTheFileOrTheRefusal)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.typed) + " as " + c.chosen);
        const std::optional<NamedFile> file = FileToWrite(c.typed, c.chosen, *c.writable);
        ASSERT_EQ(file.has_value(), c.written != nullptr);
        if (!file)
            continue;
        EXPECT_EQ(file->path, c.written);
        EXPECT_EQ(file->ending, c.format);
    }
}

TEST(FileNameRule, TheEndingIsTheLastNamesAfterItsLastDot)
{
    const struct {
        const char *typed, *ending;
    } cases[] = {
        {"a.b.svg", "svg"}, {"a", ""}, {"dir.x/a", ""}, {".hidden", ""},
        {"a.PNG..", "PNG"}, {"dir\\b.c\\d", ""}, {"d/e.f", "f"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TypedEnding(c.typed), c.ending) << c.typed;
}

}  // namespace
