// Recording a roll as an animated GIF.  Asked for with a file; the first
// Start after the request is recorded, frame by frame as shown, until it
// ends; the finished picture is then held for kFinishedPictureMs, for a
// slide, before the animation loops, and the file is completed.  The file
// is a QSaveFile, so nothing is written where the user chose until the
// recording is complete.
#pragma once

#include <memory>

#include <QObject>
#include <QSaveFile>

#include "Graph2d_2005.h"
#include "gif_stream.h"
#include "handler_runner.h"

class TRollRecording : public QObject {
    Q_OBJECT
public:
    enum class State {
        Off,
        Asked,    // a file chosen, waiting for the next Start
        Running,  // the roll is being recorded
    };

    // Records what the window shows; its commands run through runHandler.
    TRollRecording(TDraw2D &window, HandlerRunner runHandler);
    ~TRollRecording() override;

    State Now() const { return state_; }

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

signals:
    void StateChanged(State state);

private:
    void Enter(State state);
    // Ends the recording: the file completed (complete) or dropped.
    void Stop(bool complete);
    // Drops the recording and throws the failure of a write to its file.
    [[noreturn]] void FailWith(const GifError &error);

    TDraw2D &window_;
    HandlerRunner runHandler_;
    State state_ = State::Off;
    // The file from the request until it is completed or dropped; the
    // stream while the roll is recorded.
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<GifStream> gif_;
    PixelRect changedSinceFrame_;  // what may differ from the last recorded frame
    int scale_ = 1;  // each picture pixel a block of scale x scale in the GIF
};
