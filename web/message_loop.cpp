#include "message_loop.h"

#include <exception>
#include <optional>
#include <utility>

#include "error_box_text.h"

namespace {

EventDispatcher dispatch;
BeforeSleep beforeSleep;
bool exitRequested = false;
int boxesOpen = 0;

// Thrown out of a waiting command once Exit was clicked; RunHandler takes it.
struct ExitUnwind {};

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
        dispatch(*event);
        event = TakePageEvent();
    }
}

}  // namespace

void SetEventDispatcher(EventDispatcher dispatcher, BeforeSleep sleeping)
{
    dispatch = std::move(dispatcher);
    beforeSleep = std::move(sleeping);
}

bool RunHandler(const std::function<void()> &handler)
{
    if (exitRequested)
        return false;  // events already queued behind Exit do nothing
    std::optional<std::string> fault;
    try {
        handler();
    } catch (const ExitUnwind &) {
        // The command stopped for Exit; an outer one unwinds in its own wait.
    } catch (const MessageError &error) {
        fault = error.Message();
    } catch (const std::exception &error) {
        fault = error.what();
    } catch (...) {
        fault = "Unknown error";
    }
    // Shown outside the catch: the box handles events until its OK.
    if (fault)
        ShowErrorBox(*fault);
    return !fault;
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
