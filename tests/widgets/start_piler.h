// Piles Starts on a running animation, each clicked from inside the wait of
// the one before, until the panel refuses one, as a user clicking Start
// again and again during long animations would.
#pragma once

#include <memory>

#include <QApplication>
#include <QTest>

#include "ControlPanel.h"
#include "box_watcher.h"

// A pacing alarm that can always be armed and never rings: no tick ends a
// wait until the test rings one itself.
class SilentAlarm : public Alarm {
public:
    bool Arm(PacingClock::time_point) override { return true; }
};

// A panel built with a SilentAlarm and shown.  Returns how many Starts ran
// inside each other when the next one was refused; then one tick ends every
// wait.  Each Start draws one frame.
inline int PileStartsUntilRefused(TControl_Panel &panel, const BoxWatcher &boxes)
{
    panel.EditR0->setText(QStringLiteral("0.01"));  // one frame per Start
    panel.Button2->click();
    int nested = 0;
    // Each Start posts the next click, which its own wait then handles with
    // the mouse events of a real click.
    const auto connection = QObject::connect(panel.Start_Button, &QPushButton::pressed, &panel, [&] {
        QMetaObject::invokeMethod(
            &panel,
            [&] {
                if (QApplication::activeModalWidget() != nullptr || !boxes.texts.isEmpty()) {
                    panel.Timer1Timer();  // the tick that ends every wait
                    return;
                }
                ++nested;
                QTest::mouseClick(panel.Start_Button, Qt::LeftButton);
            },
            Qt::QueuedConnection);
    });
    QTest::mouseClick(panel.Start_Button, Qt::LeftButton);
    QObject::disconnect(connection);
    return nested;
}
