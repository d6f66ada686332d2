/*
 * Fills the caption's text for the wheel's side with both radii and the traced distance.
 */
#include "print_caption.h"

#include "user_texts.h"

std::string PrintCaption(const TSceneState &scene, double tracedPointDistance)
{
    // The radius's text is tested, not its number, to tell a scene without a Setting.
    if (scene.FixedRadiusText.empty())
        return DesignedText(UserTextFor("print.caption.blank"));
    return FormatText(scene.Inside ? UserTextFor("print.caption.inside") : UserTextFor("print.caption.outside"),
                      {ShortestDecimal(scene.FixedRadius), ShortestDecimal(scene.WheelRadius),
                       ShortestDecimal(tracedPointDistance)});
}
