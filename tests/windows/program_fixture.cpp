/*
 * Builds a program around each test and plays it with mouse clicks and menu actions. The function
 * handed to the program in place of its pause checks the length asked for, counts the call and
 * runs the test's duringPause. A modal window holds up the code that opened it, so its answer has
 * to be arranged beforehand, through a timer that watches for it.
 */
#include "program_fixture.h"

#include "board_picture.h"
#include "turn_pause.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace duomatch::testing {

void ProgramTest::init() {
    pausesSeen = 0;
    // Calling an empty std::function throws, so a test that sets nothing gets one that does
    // nothing.
    duringPause = [] {};
    program = std::make_unique<Program>([this](int milliseconds) {
        QCOMPARE(milliseconds, TurnPause);
        ++pausesSeen;
        duringPause();
    });
    program->start();
    board = program->screen().board();
}

void ProgramTest::cleanup() {
    program.reset();
    board = nullptr;
}

void ProgramTest::layOut(std::string_view picture) {
    program->game().layOut(boardPicture(picture));
}

void ProgramTest::clickSlots(std::initializer_list<int> slotsToClick) {
    for (const int slot : slotsToClick) {
        QTest::mouseClick(board->CardSlot.at(slot), Qt::LeftButton);
    }
}

void ProgramTest::answerModal(std::function<void(QWidget*)> answer) {
    QWidget* blocked = QApplication::activeModalWidget();
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [watch, blocked, answer = std::move(answer)] {
        QWidget* window = QApplication::activeModalWidget();
        if (window != nullptr && window != blocked) {
            // Stopped before answering, because the answer may run an event loop in which the
            // timer would fire again. Deleted later, since this code is still running inside the
            // timer's own signal.
            watch->deleteLater();
            watch->stop();
            answer(window);
        }
    });
    watch->start(10);
}

void ProgramTest::whileAboutIsOpen(const std::function<void()>& act) {
    // Has to come before the trigger, as the window then has the event loop to itself until it is
    // closed.
    answerModal([act](QWidget* about) {
        act();
        clickButton(about, QStringLiteral("Command2"));
    });
    board->hlpAbout->trigger();
    // About opens from the event loop.
    QCoreApplication::processEvents();
}

void ProgramTest::clickButton(QWidget* window, const QString& name) {
    auto* button = window->findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace duomatch::testing
