#include "program_fixture.h"
#include "windows/program.h"
#include "windows/views/board.h"
#include "windows/views/results.h"
#include "windows/views/score.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

using namespace duomatch;
using namespace duomatch::testing;

// Whole turns through the real board that end a game, with the result windows answered as a
// player would.
class GameEndTest : public ProgramTest {
    Q_OBJECT

  private slots:
    void aOnePlayerGameEndsWithTheTriesTold() {
        layOut("A A B B J ."
               ". . . . . ."
               ". . . . . ."
               ". . J . . ."
               ". . . . . ."
               ". . . . . .");
        for (int miss = 0; miss < 15; ++miss) {
            clickSlots({0, 2});
        }
        clickSlots({0, 1, 2, 3});
        QString sentence;
        answerModal(QStringLiteral("You did it!"), QStringLiteral("Stats"),
                    QStringLiteral("Command1"), sentence);
        clickSlots({4, 20});
        QCOMPARE(sentence, QStringLiteral("You found all the matches in only 18 tries."));
        QVERIFY(findResult("You did it!") == nullptr);
    }

    void twoWildsLastOpenTheWinnerModally() {
        board->plaTwo->trigger();
        board->filDeal->trigger();
        layOut("* . . . . ."
               ". . . . . ."
               ". . . . . ."
               ". . . . . ."
               ". . . . . ."
               ". . . . . #");
        program->screen().score()->PlayerScore(2)->setText(QStringLiteral("7"));
        QString result;
        answerModal(QStringLiteral("The Winner's Circle"), QStringLiteral("lblWin"),
                    QStringLiteral("cmdOk"), result);
        clickSlots({0, 35});
        QCOMPARE(result, QStringLiteral("Player 2!!!"));
        QVERIFY(program->screen().winner() == nullptr);
    }

    void aLeftoverWildLeavesTheWinnerOpenBesideAUsableBoard() {
        board->plaTwo->trigger();
        board->filDeal->trigger();
        layOut(LastPairAndAWild);
        clickSlots({3, 8});
        QPointer<Winner> first = program->screen().winner();
        QVERIFY(first != nullptr);
        QVERIFY(first->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("lblWin"))->text(),
                 QStringLiteral("Player 1!!!"));

        // The next game ends the same way, with player 2 ahead: the window left open gives way
        // to one that tells the new result.
        board->filDeal->trigger();
        layOut(". . . F . ."
               ". . F . . ."
               "G G . . . ."
               ". . . . . ."
               ". . . . . ."
               "* . . . . .");
        program->screen().score()->PlayerScore(2)->setText(QStringLiteral("3"));
        clickSlots({12, 3, 3, 8, 12, 13});
        QVERIFY(first == nullptr);
        Winner* second = program->screen().winner();
        QVERIFY(second != nullptr && second->isVisible());
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("lblWin"))->text(),
                 QStringLiteral("Player 2!!!"));
    }

    void quittingWithTheWinnerOpenLeavesItToEndTheProgram() {
        board->plaTwo->trigger();
        board->filDeal->trigger();
        layOut(LastPairAndAWild);
        clickSlots({3, 8});
        board->filQuit->trigger();
        QVERIFY(!board->isVisible());
        QPointer<Winner> winner = program->screen().winner();
        QVERIFY(winner->isVisible());

        // The program's event loop runs until its last window has closed.
        QTimer::singleShot(0, qApp, [&] { clickButton(winner, QStringLiteral("cmdOk")); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(winner == nullptr);
    }

    // Clicks held through a turn's pause come out of it together: a menu title clicked after
    // Quit opens its menu on the closing board.
    void quittingEndsTheProgramWhateverMenuOpensAfter() {
        QMenu* help = board->menuBar()->findChildren<QMenu*>().constLast();
        QTimer::singleShot(0, qApp, [&] {
            board->filQuit->trigger();
            help->popup(board->mapToGlobal(QPoint()));
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }

  private:
    // A pair, and the wild card that is left over once the pair has gone.
    static constexpr std::string_view LastPairAndAWild = ". . . F . ."
                                                         ". . F . . ."
                                                         ". . . . . ."
                                                         ". . . . . ."
                                                         ". . . . . ."
                                                         "# . . . . .";

    // Answers the next modal window as a player would: reads the text of its label, then clicks
    // its button. The window must bear the title.
    void answerModal(const QString& title, const QString& label, const QString& button,
                     QString& text) {
        ProgramTest::answerModal([title, label, button, &text](QWidget* window) {
            QCOMPARE(window->windowTitle(), title);
            text = window->findChild<QLabel*>(label)->text();
            clickButton(window, button);
        });
    }

    static QWidget* findResult(const char* title) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QLatin1String(title)) {
                return widget;
            }
        }
        return nullptr;
    }
};

QTEST_MAIN(GameEndTest)
#include "test_game_end.moc"
