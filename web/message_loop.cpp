#include "message_loop.h"

#include <optional>
#include <utility>

#include "error_box_text.h"

namespace {

std::function<void()> beforeSleep;
bool exitRequested = false;
int boxesOpen = 0;

// The program file's name, as the desktop's title comes from it.
const char *const kProgramFile = "rollwheel";

void HandleMessages()
{
    std::optional<PageEvent> event = TakePageEvent();
    if (!event) {
        beforeSleep();
        AwaitPageEvent();
        event = TakePageEvent();
    }
    // Nothing new can come while the module runs: the page queues events
    // only while the module sleeps.
    while (event && !exitRequested) {
        (*event)();
        event = TakePageEvent();
    }
}

}  // namespace

void SetBeforeSleep(std::function<void()> present)
{
    beforeSleep = std::move(present);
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
