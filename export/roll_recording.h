// Recording a roll as an animated GIF on the desktop: the recorder
// (roll_recorder.h) with a file chosen in the file dialog, each frame with
// what explains the motion over it as the window shows it.  The file is a
// QSaveFile, so nothing is written where the user chose until the recording
// is complete.
#pragma once

#include <memory>

#include <QObject>

#include "Graph2d_2005.h"
#include "roll_recorder.h"

class TRollRecording : public QObject {
    Q_OBJECT
public:
    using State = RollRecorder::State;

    // Records what the window shows.
    explicit TRollRecording(TDraw2D &window);
    ~TRollRecording() override;

    State Now() const { return recorder_.Now(); }
    // The state machine, which the panel's session drives.
    RollRecorder &Recorder() { return recorder_; }

    // The file dialog: the file for the next roll, opened to be written
    // unbuffered, or null when the dialog was cancelled.  Throws the error
    // box's message when the file cannot be opened.
    std::unique_ptr<RecordingSink> ChooseFile();

signals:
    void StateChanged(State state);

private:
    TDraw2D &window_;
    RollRecorder recorder_;
    std::unique_ptr<FrameOverlay> explanations_;  // painted into each frame
};
