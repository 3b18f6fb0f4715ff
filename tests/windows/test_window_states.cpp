#include "program_fixture.h"
#include "support_windows.h"
#include "windows/desktop/secondary_window.h"
#include "windows/program.h"
#include "windows/views/board.h"
#include "windows/views/results.h"
#include "windows/views/score.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

// A window over the board that counts how often it is shown.
class ShowCounter : public SecondaryWindow {
  public:
    ShowCounter()
        : SecondaryWindow(QStringLiteral("Shown"), QRect(100, 100, 200, 100), Qt::white,
                          TaskBar::Skipped) {}

    void setVisible(bool visible) override {
        shows += visible ? 1 : 0;
        SecondaryWindow::setVisible(visible);
    }

    int shows = 0;
};

} // namespace

// What the windows do with the states a window manager puts them in, and which window each one
// opened over the board is kept above, through the routes a player takes.
class WindowStatesTest : public ProgramTest {
    Q_OBJECT

  private slots:
    void windowsGoBackToTheirNormalState_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<Qt::WindowStates>("after");
        const Qt::WindowStates normal = Qt::WindowNoState;
        QTest::newRow("board, full screen") << "board" << Qt::WindowFullScreen << normal;
        QTest::newRow("board, maximised") << "board" << Qt::WindowMaximized << normal;
        QTest::newRow("board, minimised by its button")
            << "board" << Qt::WindowMinimized << Qt::WindowStates(Qt::WindowMinimized);
        for (const char* window : {"score", "About", "Disclaimer", "Done", "Winner"}) {
            QTest::addRow("%s, full screen", window) << window << Qt::WindowFullScreen << normal;
            QTest::addRow("%s, maximised", window) << window << Qt::WindowMaximized << normal;
        }
        // Without a task-bar button nor an owner to bring it back, it would be lost.
        QTest::newRow("score, minimised") << "score" << Qt::WindowMinimized << normal;
    }

    void windowsGoBackToTheirNormalState() {
        QFETCH(QString, window);
        QFETCH(Qt::WindowState, state);
        QFETCH(Qt::WindowStates, after);
        std::unique_ptr<QWidget> made;
        QWidget* widget = open(window, made);
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        const QRect place = widget->geometry();
        widget->setWindowState(state);
        QCoreApplication::processEvents();
        QCOMPARE(widget->windowState(), after);
        if (after == Qt::WindowNoState) {
            QCOMPARE(widget->geometry(), place);
        }
    }

    // Showing a window over the board writes its task-bar state afresh, over the _NET_WM_STATE
    // that the window manager keeps and its modal mark with it: a refused state is undone
    // without showing the window again.
    void aRefusedStateIsUndoneWithoutShowingTheWindowAgain() {
        ShowCounter window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.shows = 0;
        window.setWindowState(Qt::WindowFullScreen);
        QCoreApplication::processEvents();
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        QCOMPARE(window.shows, 0);
    }

    void windowsOverTheBoardAreKeptAboveTheirOwner_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("owner");
        const QString boardTitle = QStringLiteral("VORN Duomatch : Velmora");
        QTest::newRow("About") << "Help > About" << boardTitle;
        QTest::newRow("Disclaimer") << "About > Disclaimer"
                                    << "About VORN Duomatch : Velmora";
        QTest::newRow("You did it!") << "one player's last pair" << boardTitle;
        QTest::newRow("modal Winner") << "two players' last pair" << boardTitle;
        QTest::newRow("modeless Winner") << "two players' lone wild" << boardTitle;
    }

    void windowsOverTheBoardAreKeptAboveTheirOwner() {
        QFETCH(QString, route);
        QFETCH(QString, owner);
        QString ownerSeen = QStringLiteral("(not opened)");
        openThrough(route, [&](QWidget* window) {
            const QWindow* transientParent = window->windowHandle()->transientParent();
            ownerSeen = transientParent != nullptr ? transientParent->title() : QString();
        });
        QCOMPARE(ownerSeen, owner);
    }

    // Some window managers leave a window kept above the board on screen beside the minimised
    // board: the program takes it down and brings it back itself.
    void windowsOverTheBoardGoDownAndComeBackWithIt_data() {
        windowsOverTheBoardAreKeptAboveTheirOwner_data();
    }

    void windowsOverTheBoardGoDownAndComeBackWithIt() {
        QFETCH(QString, route);
        bool wentDown = false;
        bool cameBack = false;
        openThrough(route, [&](QWidget* window) {
            board->setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            wentDown = window->isMinimized();
            board->setWindowState(Qt::WindowNoState);
            QCoreApplication::processEvents();
            cameBack = window->isVisible() && !window->isMinimized();
        });
        QVERIFY(wentDown);
        QVERIFY(cameBack);
    }

  private:
    // The board or the score window as the program opens it, or a window over the board made
    // into made and shown without blocking, since a modal one would block the test.
    QWidget* open(const QString& window, std::unique_ptr<QWidget>& made) {
        if (window == QLatin1String("board")) {
            return board;
        }
        if (window == QLatin1String("score")) {
            board->plaTwo->trigger();
            return program->screen().score();
        }
        made.reset(makeWindow(window, *program->screen().pictures()));
        made->show();
        return made.get();
    }

    // Opens a window over the board by the route, does whileOpen with it once it is up, and
    // closes it with its button as a player would.
    void openThrough(const QString& route, const std::function<void(QWidget*)>& whileOpen) {
        const auto answer = [whileOpen](const char* button) {
            return [whileOpen, button](QWidget* window) {
                whileOpen(window);
                clickButton(window, QString::fromLatin1(button));
            };
        };
        if (route == QLatin1String("Help > About")) {
            answerModal(answer("Command2"));
            board->hlpAbout->trigger();
            // About opens from the event loop.
            QCoreApplication::processEvents();
        } else if (route == QLatin1String("About > Disclaimer")) {
            answerModal([&](QWidget* about) {
                answerModal(answer("Command1"));
                clickButton(about, QStringLiteral("Command1"));
                clickButton(about, QStringLiteral("Command2"));
            });
            board->hlpAbout->trigger();
            QCoreApplication::processEvents();
        } else if (route == QLatin1String("one player's last pair")) {
            answerModal(answer("Command1"));
            board->filDeal->trigger();
            endTheGame("J J . . . .");
        } else if (route == QLatin1String("two players' last pair")) {
            answerModal(answer("cmdOk"));
            board->plaTwo->trigger();
            board->filDeal->trigger();
            endTheGame("* # . . . .");
        } else {
            board->plaTwo->trigger();
            board->filDeal->trigger();
            endTheGame("F F # . . .");
            Winner* winner = program->screen().winner();
            QVERIFY(winner != nullptr && winner->isVisible());
            QVERIFY(QApplication::activeModalWidget() == nullptr);
            answer("cmdOk")(winner);
        }
    }

    // Lays out a board whose first row is the one given and the others empty, and turns its
    // first two cards over, which ends the game.
    void endTheGame(std::string_view firstRow) {
        layOut(std::string(firstRow) + std::string(5 * 6, '.'));
        clickSlots({0, 1});
    }
};

QTEST_MAIN(WindowStatesTest)
#include "test_window_states.moc"
