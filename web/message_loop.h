// The page's message loop inside the module, and the handler guard around
// every event handler, as the desktop's (panel/handler_guard.h): a fault
// stops the handler and shows the modal error box, the program goes on;
// Exit unwinds every waiting command.  A wait handles the page's events
// nested inside itself, so a Start clicked during a roll runs inside the
// running one's wait, as on the desktop.
#pragma once

#include <functional>
#include <string>

#include "page_bridge.h"

// Runs one event of the page.
using EventDispatcher = std::function<void(const PageEvent &event)>;
// Called before the module sleeps: shows what changed on the picture.
using BeforeSleep = std::function<void()>;
void SetEventDispatcher(EventDispatcher dispatcher, BeforeSleep beforeSleep);

// Returns false when the handler stopped with a fault.
bool RunHandler(const std::function<void()> &handler);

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
