// The drawing window: a panel holding the image control that shows the
// picture.  Its state and drawing primitives live in TDraw2DSurface.
#pragma once

#include <functional>
#include <memory>

#include <QSaveFile>
#include <QWidget>

#include "draw2d_surface.h"
#include "picture_view.h"
#include "rim_trace.h"
#include "scene_design.h"

class GifStream;
class TPictureMenu;

class TDraw2D : public QWidget, public TDraw2DSurface {
    Q_OBJECT
public:
    // Runs one of the window's own commands, turning its faults into the
    // error box; false when it stopped with one.
    using HandlerRunner = std::function<bool(const std::function<void()> &)>;

    // Creates the window as designed and shows it.
    TDraw2D();
    ~TDraw2D() override;

    QWidget *Panel1 = nullptr;
    TPictureView *Image1 = nullptr;
    // The rim point's trace, a layer over the picture; off at start-up.
    RimTrace Trace{kImageWidth, kImageHeight};
    TPictureMenu *PictureMenu = nullptr;

    // Sizes the panel, the picture (gained area white) and the image control,
    // then makes the window visible.
    void SetImageSize(int width, int height);

    // Lets the window system expose the shown window and paint its picture,
    // waiting at most timeoutMs, before the caller goes on.
    void AwaitFirstPaint(int timeoutMs);

    // The client size as designed, whatever the view's scale or full screen:
    // what the world window's proportion is worked out from.
    QSize DesignClientSize() const;

    void SetHandlerRunner(HandlerRunner runner) { runHandler_ = std::move(runner); }

    // The window's commands (the picture's context menu and keys).
    void SetTraceShown(bool shown);
    // Forgets the trace, as Setting does; repaints where it was.
    void ClearTrace();
    // Asks for a file and writes the picture as shown to it, in the format
    // chosen (picture_formats.h).
    void SavePicture();
    void CopyPicture();
    void StepViewScale(int step);
    void SetViewScale(int scale);
    void SetFullScreen(bool fullScreen);
    // Asks for a GIF file for the next roll (on), or forgets the request or
    // ends a recording that runs (off).
    void SetRecordingAsked(bool asked);

    // Shows a changed area of the picture or of its trace.
    void ShowChangedArea(const PixelRect &area);

    // A roll begins: true when it is the one to record, which then runs
    // until EndRecordedRoll.
    bool BeginRecordedRoll();
    // Adds the picture as shown now, held for the frame time, to a running
    // recording.  A write that fails ends the recording with the error box.
    void RecordFrame(int frameMs);
    // The recorded roll has ended: the file is completed.
    void EndRecordedRoll();
    bool Recording() const { return gif_ != nullptr; }
    bool RecordingAsked() const { return gifFile_ != nullptr; }

signals:
    void TraceShownChanged(bool shown);
    void RecordingChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Run(const std::function<void()> &command);
    // The largest scale at which the window fits on its screen.
    int LargestScaleOnScreen() const;
    void PlacePanel();
    // Sizes the window to the enlarged picture and keeps it on its screen.
    void FitWindowToPicture();

    // Ends the recording: the file completed (complete) or dropped.
    void StopRecording(bool complete);

    HandlerRunner runHandler_;
    int normalScale_ = 1;  // the view's scale outside full screen
    // The GIF asked for, its file open from the request until it is
    // completed or dropped; the stream while the roll is recorded.
    std::unique_ptr<QSaveFile> gifFile_;
    std::unique_ptr<GifStream> gif_;
    PixelRect changedSinceFrame_;  // what may differ from the last recorded frame
};
