// The scene shared by the panel's commands for the whole run.
#pragma once

#include <string>

#include "plane_transforms.h"

struct TSceneState {
    bool Inside = false;       // the wheel rolls inside the fixed circle
    double FixedRadius = 0;    // R, read by Setting only
    std::string FixedRadiusText;  // R as written at the Setting that read it
    double WheelRadius = 0;    // r, read by Setting and Start
    TVec3 Origin;              // centre of the fixed circle
    TVec3 WheelCenter;         // the wheel's current centre
    TVec3 NextCenter;          // its centre after the pending step
    TMat3 StepMatrix;          // the matrix of the pending step
    double StepLength = 0;     // arc length of one step
    bool TickFlag = false;     // set by every timer tick, cleared by the wait
    // Rolls begun in the run: a roll that finds it changed after a wait knows
    // that another ran nested in it and moved the wheel.
    int RollsBegun = 0;
};
