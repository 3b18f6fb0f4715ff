#pragma once

#include "program_fixture.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace duomatch::testing {

QAccessibleInterface* accessible(QObject* object);

// The name a screen reader reads out for the control.
QString spokenName(QObject* object);

// The key as the window system delivers it to the window.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// The running program played without a mouse, with what a screen reader is told of it.
class AccessTest : public ProgramTest {
    Q_OBJECT

  protected:
    // Starts a game on the board, dealt or laid out as in the picture, with the board active;
    // what the screen reader is told is heard from the start of the game on.
    void play(const QString& cards = QString());

    // What the screen reader has been told of the game since last asked.
    QStringList announcements();

    QStringList heard;
};

} // namespace duomatch::testing
