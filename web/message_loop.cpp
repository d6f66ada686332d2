#include "message_loop.h"

#include <exception>
#include <optional>

#include "error_box_text.h"

namespace {

PageEventHandler *handler = nullptr;
bool exitRequested = false;
int boxesOpen = 0;

// The program file's name, as the desktop's title comes from it.
const char *const kProgramFile = "rollwheel";

void HandleMessages()
{
    std::optional<PageEvent> event = TakePageEvent();
    if (!event) {
        handler->BeforeSleep();
        AwaitPageEvent();
        event = TakePageEvent();
    }
    // Nothing new can come while the module runs: the page queues events
    // only while the module sleeps.
    while (event && !exitRequested) {
        handler->Dispatch(*event);
        event = TakePageEvent();
    }
}

}  // namespace

void SetPageEventHandler(PageEventHandler &eventHandler)
{
    handler = &eventHandler;
}

void ShowErrorBox(const std::string &message)
{
    const int box = ++boxesOpen;
    OpenErrorBox(ApplicationTitle(kProgramFile), WithPeriod(message));
    while (boxesOpen >= box && !exitRequested)
        HandleMessages();
}

bool ErrorBoxOpen()
{
    return boxesOpen > 0;
}

void CloseErrorBox()
{
    if (boxesOpen > 0)
        --boxesOpen;
}

void RequestExit()
{
    exitRequested = true;
}

bool ExitRequested()
{
    return exitRequested;
}

void HandleMessagesInHandler()
{
    HandleMessages();
    if (exitRequested)
        throw ExitUnwind{};
}

void RunMessageLoop()
{
    while (!exitRequested)
        HandleMessages();
}
