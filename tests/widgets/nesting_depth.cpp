// The stack the program gives itself at start-up, and how many Starts it
// then runs inside each other before it refuses the next one.
//
//   nesting_depth --room-only   checks the stack left after start-up
//   nesting_depth [minimum]     piles Starts until one is refused (a minute,
//                               a few hundred megabytes); fails when the
//                               refusal is missing or comes before `minimum`
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stack_room.h"
#include "start_piler.h"

namespace {

bool HasDeepStack()
{
    const std::size_t room = StackRoom();
    std::printf("stack left after start-up: %zu KiB\n", room >> 10);
    return room >= kUserInterfaceStack - kStackKeptFree;
}

bool PilesDeeperThan(int minimum)
{
    TControl_Panel panel(std::make_unique<SilentAlarm>());
    panel.show();
    BoxWatcher boxes;
    const int nested = PileStartsUntilRefused(panel, boxes);
    const QString refusal = QString::fromLatin1(kTooDeepMessage) + QLatin1Char('.');
    std::printf("%d Starts ran inside each other, then: %s\n", nested,
                qPrintable(boxes.texts.value(0)));
    return boxes.texts == QStringList{refusal} && nested >= minimum;
}

}  // namespace

int main(int argc, char *argv[])
{
    RestartWithStackOf(kUserInterfaceStack, argv);
    if (argc > 1 && std::strcmp(argv[1], "--room-only") == 0)
        return HasDeepStack() ? EXIT_SUCCESS : EXIT_FAILURE;
    const int minimum = argc > 1 ? std::atoi(argv[1]) : 0;
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    return HasDeepStack() && PilesDeeperThan(minimum) ? EXIT_SUCCESS : EXIT_FAILURE;
}
