// Recording a roll as an animated GIF on the desktop: the recorder
// (roll_recorder.h) with a file chosen in the file dialog.  The file is a
// QSaveFile, so nothing is written where the user chose until the recording
// is complete.
#pragma once

#include <memory>

#include <QObject>

#include "Graph2d_2005.h"
#include "handler_runner.h"
#include "roll_recorder.h"

class TRollRecording : public QObject {
    Q_OBJECT
public:
    using State = RollRecorder::State;

    // Records what the window shows; its commands run through runHandler.
    TRollRecording(TDraw2D &window, HandlerRunner runHandler);
    ~TRollRecording() override;

    State Now() const { return recorder_.Now(); }
    // The state machine, for the panel's session.
    RollRecorder &Recorder() { return recorder_; }

    // Asks for a GIF file for the next roll (on), or forgets the request or
    // ends a recording that runs (off), its file completed with the frames
    // recorded so far.
    void SetAsked(bool asked);
    // A roll begins: true when it is the one to record, which then runs
    // until EndRoll.
    bool BeginRoll();
    // Adds the picture as shown now, held for the frame time, to a running
    // recording.  A write that fails ends the recording with the error box.
    void AddFrame(int frameMs);
    // The recorded roll has ended: the picture as shown now, held for
    // kFinishedPictureMs, ends the file, which is completed.
    void EndRoll();

    // The file dialog: the file for the next roll, opened to be written
    // unbuffered, or null when the dialog was cancelled.  Throws the error
    // box's message when the file cannot be opened.
    std::unique_ptr<RecordingSink> ChooseFile();

signals:
    void StateChanged(State state);

private:
    TDraw2D &window_;
    HandlerRunner runHandler_;
    RollRecorder recorder_;
};
