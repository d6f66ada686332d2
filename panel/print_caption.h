// The caption under the printed picture: R, r, the side and the traced
// point, as the last Setting drew them.
#pragma once

#include <string>

#include "scene_state.h"

// Before the first Setting, that nothing is drawn yet.
std::string PrintCaption(const TSceneState &scene, double tracedPointDistance);
