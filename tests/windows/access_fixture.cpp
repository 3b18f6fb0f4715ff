/*
 * Starts a game in the active board window, sends it keys and gathers the messages its announcer
 * gives out. Reading the messages also empties the list, so each look covers only what came since
 * the last.
 */
#include "access_fixture.h"

#include "windows/reader/announcer.h"

#include <QtTest>

#include <utility>

namespace duomatch::testing {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString spokenName(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void AccessTest::play(const QString& cards) {
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    heard.clear();
    // Connected before the game starts, so that its first message is caught. A second call on the
    // same board would list every message twice.
    connect(board->announcer, &Announcer::announced, this,
            [this](const QString& message) { heard.append(message); });
    if (cards.isEmpty()) {
        board->filDeal->trigger();
    } else {
        // As the deal that came out so would, through the program.
        layOut(cards.toStdString());
        program->screen().announceChanges();
    }
}

QStringList AccessTest::announcements() {
    return std::exchange(heard, {});
}

} // namespace duomatch::testing
