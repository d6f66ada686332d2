/*
 * Checks the JSON that UserTextsJson builds from the table by searching it for fragments, so the
 * order of its members is left open.
 */
#include <string>

#include <gtest/gtest.h>

#include "user_texts.h"
#include "user_texts_json.h"

namespace {

TEST(UserTextsJson, HoldsEachEntryAsThePageTakesIt)
{
    const std::string json = UserTextsJson();
    // Some fragments stop in the middle of a value, which leaves the rest of it unchecked. In
    // "Ctrl++" the last plus is the key, hence "key": "+" with only ctrl true.
    for (const char *member : {
             R"("panel.speed.tip": "Speed: 20 ms a frame at the top (max) to 200 ms at the bottom (min), in 10 steps.")",
             R"("dialog.traced_point.label": "Distance from the wheel's centre, in wheel radii\n(1: the rim point;)",
             R"("describe.rolled": ["Rolled %n frame and back where it was.", "Rolled %n frames and back where it was."])",
             R"("menu.larger.key": [{"text": "Ctrl++", "ctrl": true, "shift": false, "alt": false, "meta": false, "key": "+"}, {"text": "Ctrl+=")",
             R"("view_scale.largest": 4)",
             R"("traced_point.step": 0.05)",
         })
        EXPECT_NE(json.find(member), std::string::npos) << member;
    // Every entry, a member of the texts.
    for (const UserText &entry : kUserTexts)
        EXPECT_NE(json.find("\n    \"" + std::string(entry.Id()) + "\": "), std::string::npos) << entry.Id();
}

}  // namespace
