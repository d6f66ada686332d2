// The control panel's commands, free of any toolkit: each takes the texts of
// the panel's fields as they stand when the command runs and works on the
// scene and the drawing surface.  A fault (FloatFault, MalformedNumber) stops
// a command at the faulting step; what it stored before stays stored.
#pragma once

#include <cstddef>
#include <string>

#include "closing_roll.h"
#include "draw2d_surface.h"
#include "pacing.h"
#include "scene_design.h"
#include "scene_state.h"

// The fields' texts as a command reads them.
using PanelTexts = FieldTexts<std::string>;

// The texts as the panel shows them at start-up.
PanelTexts StartupTexts();

// Arc length by which the contact point moves per frame:
// -2 pi / kStepsPerUnitRadius.
extern const double kStepLength;

// The stack that the program asks for at start-up: room for tens of
// thousands of Starts nested in one another.
extern const std::size_t kUserInterfaceStack;
// The stack that a Start keeps free below itself: room for the handlers that
// run nested in its wait and for the error box of any of them.
extern const std::size_t kStackKeptFree;
// The message of a Start refused because the stack could not hold it.
extern const char *const kTooDeepMessage;

// Reads x1, x2, y1, y2 into the surface in that order, then sets its mapping.
void ReadViewport(TDraw2DSurface &draw, const PanelTexts &texts);

// Stores x1, x2 and y1, then derives y2 for square pixels from the drawing
// window's client size and returns its text for the y2 field.
std::string SetY2(TDraw2DSurface &draw, const PanelTexts &texts, int clientWidth,
                  int clientHeight);

// Setting: clears the picture and draws the fixed circle in red and the
// wheel at its start position in green.
void CircleDraw(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts);

// The number of frames of one animation: trunc(kStepsPerUnitRadius * R / r).
int FrameCount(double fixedRadius, double wheelRadius);

// One frame of the animation: draws the wheel where it is and works out
// where the pending step takes its centre and rim point.
void DrawFrameAndStep(TSceneState &scene, TDraw2DSurface &draw);
// Moves the wheel to where the pending step takes it.
void MoveToNextStep(TSceneState &scene, TDraw2DSurface &draw);

// Told of each frame of an animation once it is drawn, before its tick.
class RollObserver {
public:
    virtual ~RollObserver() = default;
    // frame runs from 1 to frames.  A frame shown again after a step back
    // comes here too, after FrameTakenBack.
    virtual void FrameShown(int frame, int frames) = 0;
    // A step back: the frames from frame on, and the frame before it, are no
    // longer shown; the frame before comes again through FrameShown.
    virtual void FrameTakenBack(int /*frame*/, int /*frames*/) {}
    // A roll nested in the last frame's wait moved the wheel: the next frame
    // does not follow on from the last one.
    virtual void ResumedAfterNested() {}
    // The last step is taken: the wheel stands where the roll ends, a
    // position no frame shows.
    virtual void LastStepTaken() {}
};

// What Start does before its first frame: reads the viewport and r, puts the
// wheel at its start position, sets the step length, the rolling wheel's
// colour and the picture's not-xor pen, then returns the number of frames.
int PrepareRoll(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts);

// Start's frame loop: shows the given number of frames, one per tick, each
// drawn in not-xor mode and erased again after its tick, then tells the
// observer that the last step is taken.  Ends early, with the picture as it
// was found, when the timer stops for good or the roll is stopped (pacing.h's
// WaitForFrame).  A step back draws the frame before again at the position
// it was shown at (FrameHistory); a step forward over frames shown before
// shows them where they were.
void RollFrames(TSceneState &scene, TDraw2DSurface &draw, int frames, TickSource &ticks,
                RollObserver *observer = nullptr);

// Start: rolls the wheel once round the fixed circle (PrepareRoll, then
// RollFrames).  Throws std::runtime_error(kTooDeepMessage), before anything
// else, when less than kStackKeptFree of stack is left.
void Roll(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts, TickSource &ticks,
          RollObserver *observer = nullptr);

// Roll until the curve closes: Start, with its faults, but with as many
// frames as the traced point needs to come back (ClosingFrames of R as
// written at the last Setting and r as written now).
ClosingRoll RollUntilClosed(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts,
                            TickSource &ticks, RollObserver *observer = nullptr);
