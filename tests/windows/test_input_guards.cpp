#include "program_fixture.h"
#include "windows/program.h"
#include "windows/views/about.h"
#include "windows/views/board.h"
#include "windows/views/score.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

void doPress(QAccessibleInterface* control) {
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QMenu* menuHolding(const QAction* action) {
    for (QObject* holder : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            return menu;
        }
    }
    qFatal("no menu holds %s", qPrintable(action->text()));
}

// The entry of the action as a screen reader finds it, in the menu or the menu bar that holds it.
QAccessibleInterface* menuEntry(QAction* action) {
    for (QObject* holder : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(holder) == nullptr && qobject_cast<QMenuBar*>(holder) == nullptr) {
            continue;
        }
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(holder);
        for (int index = 0; index < list->childCount(); ++index) {
            if (list->child(index)->object() == action) {
                return list->child(index);
            }
        }
    }
    qFatal("no menu entry %s", qPrintable(action->text()));
}

QList<QWidget*> shownDisclaimers() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Disclaimer*>(window) != nullptr && window->isVisible()) {
            shown.append(window);
        }
    }
    return shown;
}

} // namespace

// A screen reader reaches every control past the window system: whatever it does meets the
// refusals that a click or a key meets, and it is answered at once.
class InputGuardsTest : public ProgramTest {
    Q_OBJECT

  private slots:
    void aChoiceIsTurnedAwayWhereAClickWouldBe_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Two under About") << "under About"
                                         << "Two";
        QTest::newRow("Deal! under About") << "under About"
                                           << "Deal!";
        QTest::newRow("Two on the minimised board") << "minimised"
                                                    << "Two";
        QTest::newRow("Deal! on the minimised board") << "minimised"
                                                      << "Deal!";
        QTest::newRow("About on the minimised board") << "minimised"
                                                      << "About";
    }

    // Nothing is dealt (the board is as it starts, empty), no window opens, and every check mark
    // stays where it was.
    void aChoiceIsTurnedAwayWhereAClickWouldBe() {
        QFETCH(QString, where);
        QFETCH(QString, entry);
        QAction* action = entry == QLatin1String("Two")     ? board->plaTwo
                          : entry == QLatin1String("Deal!") ? board->filDeal
                                                            : board->hlpAbout;
        bool aboutOpened = false;
        const auto choose = [&] {
            doPress(menuEntry(action));
            QCoreApplication::processEvents();
        };
        if (where == QLatin1String("under About")) {
            whileAboutIsOpen(choose);
        } else {
            board->showMinimized();
            QVERIFY(board->isMinimized());
            answerModal([&](QWidget* about) {
                aboutOpened = true;
                clickButton(about, QStringLiteral("Command2"));
            });
            choose();
            forgetWatches();
        }
        QVERIFY(!aboutOpened);
        QVERIFY(board->plaOne->isChecked());
        QVERIFY(!board->plaTwo->isChecked());
        QCOMPARE(program->game().state().Players, 1);
        const Score* score = program->screen().score();
        QVERIFY(score == nullptr || !score->isVisible());
        QVERIFY(std::all_of(board->CardSlot.begin(), board->CardSlot.end(),
                            [](const CardBox* card) { return card->isHidden(); }));
    }

    void aChoiceHeldThroughATurnIsTurnedAwayOnceTheBoardIsMinimised_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("Two") << "Two";
        QTest::newRow("About") << "About";
    }

    // Chosen during the pause, the choice waits for the turn's end; the board, minimised
    // meanwhile, would have the score window or About on the screen by itself.
    void aChoiceHeldThroughATurnIsTurnedAwayOnceTheBoardIsMinimised() {
        QFETCH(QString, entry);
        QAction* action = entry == QLatin1String("Two") ? board->plaTwo : board->hlpAbout;
        layOut("AABB.. ...... ...... ...... ...... ......");
        clickSlots({0});
        duringPause = [&] {
            doPress(menuEntry(action));
            QCoreApplication::processEvents();
            board->showMinimized();
        };
        bool aboutOpened = false;
        answerModal([&](QWidget* about) {
            aboutOpened = true;
            clickButton(about, QStringLiteral("Command2"));
        });
        clickSlots({1});
        QCoreApplication::processEvents();
        forgetWatches();
        QVERIFY(board->isMinimized());
        QVERIFY(!aboutOpened);
        QCOMPARE(program->game().state().Players, 1);
        QVERIFY(!board->plaTwo->isChecked());
        const Score* score = program->screen().score();
        QVERIFY(score == nullptr || !score->isVisible());
    }

    void aMenuIsKeptShutWhereAClickWouldNotOpenIt_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("under About") << "under About";
        QTest::newRow("on the minimised board") << "minimised";
        QTest::newRow("during a turn's pause") << "pause";
    }

    // A screen reader opens a menu of the menu bar past the window system. Left open in a pause,
    // the menu would be handed the clicks held back for the cards, as choices of its entries.
    void aMenuIsKeptShutWhereAClickWouldNotOpenIt() {
        QFETCH(QString, where);
        QMenu* menu = menuHolding(board->filDeal);
        bool shownAfterwards = true;
        const auto openTheMenu = [&] {
            menuEntry(menu->menuAction())
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::showMenuAction());
            QCoreApplication::processEvents();
            shownAfterwards = menu->isVisible();
        };
        if (where == QLatin1String("under About")) {
            whileAboutIsOpen(openTheMenu);
        } else if (where == QLatin1String("minimised")) {
            board->showMinimized();
            QVERIFY(board->isMinimized());
            openTheMenu();
        } else {
            layOut("AB.... ...... ...... ...... ...... ......");
            duringPause = openTheMenu;
            clickSlots({0, 1});
        }
        QVERIFY(!shownAfterwards);
        QVERIFY(!menu->isVisible());
    }

    // The window system keeps About from the player while its Disclaimer is open; its buttons,
    // pressed by a screen reader, neither open a second Disclaimer nor close About beneath it.
    void aboutsButtonsAreTurnedAwayUnderItsDisclaimer_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Disclaimer again") << "Command1";
        QTest::newRow("Okay!") << "Command2";
    }

    void aboutsButtonsAreTurnedAwayUnderItsDisclaimer() {
        QFETCH(QString, button);
        QPointer<QWidget> about;
        int disclaimers = 0;
        bool aboutStayed = false;
        answerModal([&](QWidget* opened) {
            about = opened;
            auto* pressed = about->findChild<QPushButton*>(button);
            answerModal([&, pressed](QWidget* /*disclaimer*/) {
                doPress(QAccessible::queryAccessibleInterface(pressed));
                whenReleased(pressed, [&] {
                    disclaimers = static_cast<int>(shownDisclaimers().size());
                    aboutStayed = !about.isNull() && about->isVisible();
                    // From the top down, so that the fault shows as a count rather than a hang.
                    QList<QWidget*> open = shownDisclaimers();
                    std::reverse(open.begin(), open.end());
                    for (QWidget* disclaimer : open) {
                        clickButton(disclaimer, QStringLiteral("Command1"));
                    }
                });
            });
            clickButton(about, QStringLiteral("Command1"));
            if (!about.isNull() && about->isVisible()) {
                clickButton(about, QStringLiteral("Command2"));
            }
        });
        board->hlpAbout->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(disclaimers, 1);
        QVERIFY(aboutStayed);
    }

    // Opened inside the choice, About's own event loop would keep the screen reader waiting for
    // its answer until About closed.
    void aboutChosenByAScreenReaderAnswersAtOnce() {
        bool answered = false;
        bool openedAfterTheAnswer = false;
        bool opened = false;
        answerModal([&](QWidget* about) {
            opened = true;
            openedAfterTheAnswer = answered;
            clickButton(about, QStringLiteral("Command2"));
        });
        doPress(menuEntry(board->hlpAbout));
        answered = true;
        QTRY_VERIFY(opened);
        QVERIFY(openedAfterTheAnswer);
    }

  private:
    // Does then once the button's press has gone through: a screen reader's press shows the
    // button down for a moment, and clicks it on its release.
    void whenReleased(QPushButton* button, std::function<void()> then) {
        auto* watch = new QTimer(this);
        connect(watch, &QTimer::timeout, this, [watch, button, then = std::move(then)] {
            if (!button->isDown()) {
                watch->stop();
                watch->deleteLater();
                then();
            }
        });
        watch->start(10);
    }

    // A window that never opened leaves its watch behind, which must not answer another test's.
    void forgetWatches() { qDeleteAll(findChildren<QTimer*>()); }
};

QTEST_MAIN(InputGuardsTest)
#include "test_input_guards.moc"
