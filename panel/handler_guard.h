// Every event handler of the program runs inside RunHandler: a fault or any
// other error stops the handler where it happened, the error box shows the
// message, and the program goes on with the state as the fault left it.  No
// exception ever reaches the toolkit's event loop.
#pragma once

#include <functional>

#include <QString>

// Returns false when the handler stopped with a fault.
bool RunHandler(const std::function<void()> &handler);

// Shows the modal error box: the message with the period rule, one OK button,
// the stop icon, the application's title.
void ShowErrorBox(const QString &message);

// Ends the message loop, at once when no handler runs, else as soon as the
// outermost running handler returns.
void RequestQuit();

// Ends the program at once: no handler, tick or frame runs any more, and a
// running command stops where it waits for messages, drawing nothing more.
void RequestExit();

// Handles the waiting messages, sleeping until one comes, for a command that
// waits inside its handler.  Once Exit was clicked it does not return to the
// command but unwinds it up to RunHandler.
void HandleMessagesInHandler();

// Runs the message loop until the program ends; at once returns 0 when it was
// asked to end before the loop began (a close request during start-up).
int RunMessageLoop();
