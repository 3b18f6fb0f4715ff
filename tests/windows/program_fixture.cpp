#include "program_fixture.h"

#include "board_picture.h"

#include <QtTest>

namespace duomatch::testing {

void ProgramTest::init() {
    pausesSeen = 0;
    duringPause = [] {};
    program = std::make_unique<Program>([this](int milliseconds) {
        QCOMPARE(milliseconds, 1000);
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

} // namespace duomatch::testing
