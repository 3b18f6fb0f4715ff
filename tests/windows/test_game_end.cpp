#include "windows/board.h"
#include "windows/fonts.h"
#include "windows/program.h"
#include "windows/results.h"
#include "windows/score.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace duomatch;

// Whole turns through the real board that end a game, with the result windows answered as a
// player would.
class GameEndTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { registerBundledFonts(); }

    void init() {
        program = std::make_unique<Program>([](int /*milliseconds*/) {});
        program->start();
        board = program->screen().board();
    }

    void cleanup() {
        program.reset();
        board = nullptr;
    }

    void aOnePlayerGameEndsWithTheTriesTold() {
        board->filDeal->trigger();
        leaveOnly({{4, 9}, {20, 9}});
        program->game().state().Tries = 17;
        QString sentence;
        answerModal([&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("You did it!"));
            sentence = window->findChild<QLabel*>(QStringLiteral("Stats"))->text();
            clickButton(window, QStringLiteral("Command1"));
        });
        clickSlots({4, 20});
        QCOMPARE(sentence, QStringLiteral("You found all the matches in only 18 tries."));
        QVERIFY(findResult("You did it!") == nullptr);
    }

    void twoWildsLastOpenTheWinnerModally() {
        board->plaTwo->trigger();
        board->filDeal->trigger();
        leaveOnly({{0, FirstWild}, {35, SecondWild}});
        program->screen().score()->PlayerScore(2)->setText(QStringLiteral("7"));
        QString result;
        answerModal([&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("The Winner's Circle"));
            result = window->findChild<QLabel*>(QStringLiteral("lblWin"))->text();
            clickButton(window, QStringLiteral("cmdOk"));
        });
        clickSlots({0, 35});
        QCOMPARE(result, QStringLiteral("Player 2!!!"));
        QVERIFY(program->screen().winner() == nullptr);
    }

    void aLeftoverWildLeavesTheWinnerOpenBesideAUsableBoard() {
        board->plaTwo->trigger();
        board->filDeal->trigger();
        leaveOnly({{3, 5}, {8, 5}, {30, SecondWild}});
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
        leaveOnly({{3, 5}, {8, 5}, {12, 6}, {13, 6}, {30, FirstWild}});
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
        leaveOnly({{3, 5}, {8, 5}, {30, SecondWild}});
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

  private:
    // Leaves only the given cards on the board, face down.
    void leaveOnly(std::initializer_list<std::pair<int, Card>> cards) {
        GameState& state = program->game().state();
        for (int slot = 0; slot < Slots; ++slot) {
            state.Deck[slot] = NoCard;
            board->CardSlot.at(slot)->hide();
        }
        for (const auto& [slot, card] : cards) {
            state.Deck[slot] = card;
            board->CardSlot.at(slot)->show();
        }
    }

    void clickSlots(std::initializer_list<int> slotsToClick) {
        for (const int slot : slotsToClick) {
            QTest::mouseClick(board->CardSlot.at(slot), Qt::LeftButton);
        }
    }

    // Answers the next modal window once it is up, as a player would.
    void answerModal(std::function<void(QWidget*)> answer) {
        auto* watch = new QTimer(this);
        connect(watch, &QTimer::timeout, this, [watch, answer = std::move(answer)] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                watch->deleteLater();
                watch->stop();
                answer(window);
            }
        });
        watch->start(10);
    }

    static void clickButton(QWidget* window, const QString& name) {
        auto* button = window->findChild<QPushButton*>(name);
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QWidget* findResult(const char* title) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QLatin1String(title)) {
                return widget;
            }
        }
        return nullptr;
    }

    std::unique_ptr<Program> program;
    Board* board = nullptr;
};

QTEST_MAIN(GameEndTest)
#include "test_game_end.moc"
