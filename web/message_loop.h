// The page's message loop inside the module, and the handler guard around
// every event handler, as the desktop's (panel/handler_guard.h): a fault
// stops the handler and shows the modal error box, the program goes on;
// Exit unwinds every waiting command.  A wait handles the page's events
// nested inside itself, so a Start clicked during a roll runs inside the
// running one's wait, as on the desktop.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "error_box_text.h"
#include "handler_nesting.h"
#include "page_bridge.h"

// What the loop does before the module sleeps: shows what changed on the
// picture.
void SetBeforeSleep(std::function<void()> beforeSleep);

// Shows the modal error box and handles the page's events until its OK:
// while it is open only the alarm's rings are handled, the user's input to
// the windows is dropped.
void ShowErrorBox(const std::string &message);
// An error box is open.
bool ErrorBoxOpen();
// The error box's OK.
void CloseErrorBox();

// Ends the program at once: no handler, tick or frame runs any more, and a
// running command stops where it waits, drawing nothing more.
void RequestExit();
bool ExitRequested();

// Handles every waiting event; when none waits, sleeps until one comes.  In
// a handler: once Exit was clicked it does not return to the command but
// unwinds it up to RunHandler.
void HandleMessagesInHandler();

// Runs the message loop until Exit.
void RunMessageLoop();

// Returns false when the handler stopped with a fault.  Counted while it
// runs, for the nesting bound (handler_nesting.h).  A template, so that the
// handler is called in place: every Start nests a RunHandler, and the
// browser engine's stack holds fewer nested calls than the desktop's.
template <class Handler>
bool RunHandler(Handler &&handler)
{
    if (ExitRequested())
        return false;  // events already queued behind Exit do nothing
    const HandlerNesting nesting;
    const std::optional<std::string> fault = FaultIn(handler);
    // Shown outside the catch: the box handles events until its OK.
    if (fault)
        ShowErrorBox(*fault);
    return !fault;
}

