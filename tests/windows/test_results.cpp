#include "windows/fonts.h"
#include "windows/picture_box.h"
#include "windows/pictures.h"
#include "windows/results.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace duomatch;

namespace {

// Clicks the middle of the control as the window system would deliver it, so that a window
// blocked by a modal one does not get the click.
void click(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// Another window of the game, such as the board, with a button and a menu shortcut.
struct StandIn {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Deal!"), &window);
    QAction* deal = new QAction(&window);
    int clicks = 0;
    int deals = 0;

    StandIn() {
        window.setGeometry(600, 400, 200, 100);
        button->setGeometry(10, 10, 100, 30);
        deal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        window.addAction(deal);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(deal, &QAction::triggered, [this] { ++deals; });
        window.show();
    }
};

} // namespace

class ResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        registerBundledFonts();
        pictures = std::make_unique<Pictures>();
    }

    void cleanupTestCase() { pictures.reset(); }

    void cleanup() { delete window; }

    void doneTellsTheTries() {
        auto* done = new Done(*pictures, 18);
        window = done;
        QCOMPARE(control<QLabel>("Stats")->text(),
                 QStringLiteral("You found all the matches in only 18 tries."));
    }

    void winnerReadsTheScores_data() {
        QTest::addColumn<QString>("score1");
        QTest::addColumn<QString>("score2");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("winnerNamed");
        QTest::newRow("player 1 ahead") << "12"
                                        << "7"
                                        << "Player 1!!!" << true;
        QTest::newRow("player 2 ahead") << "7"
                                        << "12"
                                        << "Player 2!!!" << true;
        QTest::newRow("tie") << "9"
                             << "9"
                             << "It's a TIE!" << false;
        QTest::newRow("read as numbers, not as text") << "10"
                                                      << "9"
                                                      << "Player 1!!!" << true;
        QTest::newRow("no points at all") << ""
                                          << ""
                                          << "It's a TIE!" << false;
        QTest::newRow("an empty score is nought") << ""
                                                  << "3"
                                                  << "Player 2!!!" << true;
    }

    void winnerReadsTheScores() {
        QFETCH(QString, score1);
        QFETCH(QString, score2);
        QFETCH(QString, result);
        QFETCH(bool, winnerNamed);
        window = new Winner(*pictures, score1, score2);
        window->show();
        QCOMPARE(control<QLabel>("lblWin")->text(), result);
        QCOMPARE(control<QLabel>("lblNoTie")->isVisible(), winnerNamed);
    }

    void windowsHaveTheirFrames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("inside");
        QTest::addColumn<bool>("hasIcon");
        QTest::newRow("Done") << "Done"
                              << "You did it!" << QRect(126, 107, 446, 79) << true;
        QTest::newRow("Winner") << "Winner"
                                << "The Winner's Circle" << QRect(76, 101, 315, 80) << false;
    }

    void windowsHaveTheirFrames() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QRect, inside);
        QFETCH(bool, hasIcon);
        QVERIFY(open(kind));
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->geometry(), inside);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        QCOMPARE(!window->windowIcon().isNull(), hasIcon);
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 255));
    }

    void controlsAreLaidOut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("HOORAY!") << "Done"
                                 << "Label1" << QRect(77, -4, 284, 52) << "HOORAY!"
                                 << font("Lithograph", 48, true) << QColor(255, 0, 0);
        QTest::newRow("tries") << "Done"
                               << "Stats" << QRect(80, 55, 299, 16)
                               << "You found all the matches in only 18 tries."
                               << font("Arial", 13, true) << QColor(Qt::black);
        QTest::newRow("Done's OK") << "Done"
                                   << "Command1" << QRect(377, 49, 63, 24) << "OK"
                                   << font("Comic Sans MS", 16, false) << QColor();
        QTest::newRow("winner named")
            << "Winner"
            << "lblNoTie" << QRect(80, 8, 159, 23) << "And the winner is..."
            << font("Arial Rounded MT Bold", 16, true) << QColor(Qt::black);
        QTest::newRow("result") << "Winner"
                                << "lblWin" << QRect(76, 32, 238, 42) << "Player 1!!!"
                                << font("Lithograph", 37, true) << QColor(255, 0, 0);
        QTest::newRow("Winner's OK")
            << "Winner"
            << "cmdOk" << QRect(253, 7, 53, 26) << "OK" << QApplication::font() << QColor();
    }

    void controlsAreLaidOut() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(QColor, colour);
        QVERIFY(open(kind));
        auto* widget = control<QWidget>(name);
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->font().family(), font.family());
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), QFontInfo(font).pixelSize());
        QCOMPARE(widget->font().bold(), font.bold());
        QCOMPARE(widget->font().italic(), font.italic());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        } else {
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
        }
    }

    void textsFitTheirLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("score1");
        QTest::addColumn<QString>("name");
        QTest::newRow("HOORAY!") << "Done"
                                 << ""
                                 << "Label1";
        QTest::newRow("tries") << "Done"
                               << ""
                               << "Stats";
        QTest::newRow("winner named") << "Winner"
                                      << "12"
                                      << "lblNoTie";
        QTest::newRow("player 1") << "Winner"
                                  << "12"
                                  << "lblWin";
        QTest::newRow("tie") << "Winner"
                             << "7"
                             << "lblWin";
    }

    // A title may stand out of a label lower than its one line, as HOORAY! does at the top of
    // the window, but no text may wrap onto a line the label cannot show.
    void textsFitTheirLabels() {
        QFETCH(QString, kind);
        QFETCH(QString, score1);
        QFETCH(QString, name);
        if (kind == QLatin1String("Done")) {
            window = new Done(*pictures, 999);
        } else {
            window = new Winner(*pictures, score1, QStringLiteral("7"));
        }
        auto* label = control<QLabel>(name);
        const QFontMetrics metrics(label->font());
        const QRect needed =
            metrics.boundingRect(QRect(QPoint(), label->size()), Qt::TextWordWrap, label->text());
        const QRect oneLine = metrics.boundingRect(QRect(0, 0, 10000, 1000), 0, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(needed.height() <= qMax(label->height(), oneLine.height()),
                 qPrintable(label->text()));
    }

    void picturesAreCopiedFromTheStore_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Card>("card");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("Done") << "Done" << Card{10} << QSize(60, 60);
        QTest::newRow("Winner, its last column cut off") << "Winner" << Card{6} << QSize(59, 60);
    }

    void picturesAreCopiedFromTheStore() {
        QFETCH(QString, kind);
        QFETCH(Card, card);
        QFETCH(QSize, shown);
        QVERIFY(open(kind));
        auto* box = control<PictureBox>("Picture1");
        const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage face = pictures->CardSource(card).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.copy(QRect(QPoint(2, 2), shown)), face.copy(QRect(QPoint(), shown)));
    }

    void focusStartsOnThePicture_data() { kinds(); }

    void focusStartsOnThePicture() {
        QFETCH(QString, kind);
        QVERIFY(open(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Picture1"));
    }

    void onlyItsButtonClosesIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char* kind : {"Done", "Winner"}) {
            for (const char* way :
                 {"Escape", "Enter on the picture", "Enter on the button", "Return on the button",
                  "close box", "close()", "close event"}) {
                QTest::addRow("%s, %s", kind, way) << kind << way;
            }
        }
    }

    void onlyItsButtonClosesIt() {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QVERIFY(open(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* ok = window->findChild<QPushButton*>();
        if (way.endsWith(QLatin1String("on the button"))) {
            ok->setFocus();
        }
        int clicks = 0;
        connect(ok, &QPushButton::clicked, [&clicks] { ++clicks; });
        if (way == QLatin1String("Escape")) {
            press(window, Qt::Key_Escape);
        } else if (way.startsWith(QLatin1String("Enter"))) {
            press(window, Qt::Key_Enter);
        } else if (way.startsWith(QLatin1String("Return"))) {
            press(window, Qt::Key_Return);
        } else if (way == QLatin1String("close box")) {
            QVERIFY(!window->windowHandle()->close());
        } else if (way == QLatin1String("close()")) {
            QVERIFY(!window->close());
        } else {
            QCloseEvent event;
            QCoreApplication::sendEvent(window, &event);
            QVERIFY(!event.isAccepted());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(clicks, 0);
    }

    void okUnloadsTheWindow_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("modal");
        QTest::newRow("Done") << "Done" << true;
        QTest::newRow("Winner, modal") << "Winner" << true;
        QTest::newRow("Winner, modeless") << "Winner" << false;
    }

    void okUnloadsTheWindow() {
        QFETCH(QString, kind);
        QFETCH(bool, modal);
        if (modal) {
            QVERIFY(open(kind, Opening::Modal));
        } else {
            QVERIFY(open(kind));
            click(window->findChild<QPushButton*>());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(window.isNull());
    }

    // Each opening works its text out afresh, from what it is given then.
    void reopeningRunsTheLoadStepAgain() {
        window = new Winner(*pictures, QStringLiteral("12"), QStringLiteral("7"));
        QVERIFY(openModally());
        QVERIFY(window.isNull());
        window = new Winner(*pictures, QStringLiteral("9"), QStringLiteral("9"));
        window->show();
        QCOMPARE(control<QLabel>("lblWin")->text(), QStringLiteral("It's a TIE!"));
        QVERIFY(control<QLabel>("lblNoTie")->isHidden());
    }

    void modalWindowBlocksTheOthers_data() { kinds(); }

    void modalWindowBlocksTheOthers() {
        QFETCH(QString, kind);
        StandIn board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        int clicksWhileOpen = -1;
        int dealsWhileOpen = -1;
        bool modalWhileOpen = false;
        QVERIFY(open(kind, Opening::Modal, [&] {
            modalWhileOpen = QApplication::activeModalWidget() == window;
            click(board.button);
            press(&board.window, Qt::Key_D, Qt::ControlModifier);
            clicksWhileOpen = board.clicks;
            dealsWhileOpen = board.deals;
        }));
        QCOMPARE(clicksWhileOpen, 0);
        QCOMPARE(dealsWhileOpen, 0);
        QVERIFY(modalWhileOpen);

        // The same input reaches the window once the result has gone.
        board.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.window));
        click(board.button);
        press(&board.window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(board.clicks, 1);
        QCOMPARE(board.deals, 1);
    }

  private:
    std::unique_ptr<Pictures> pictures;
    QPointer<SecondaryWindow> window;

    static QFont font(const char* family, int pixels, bool bold) {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    }

    static void kinds() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Done") << "Done";
        QTest::newRow("Winner") << "Winner";
    }

    template <typename Control> Control* control(const char* name) const {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    template <typename Control> Control* control(const QString& name) const {
        return control<Control>(qPrintable(name));
    }

    // Opens the window as the game does after a one-player game of 18 tries, or a two-player
    // game won 12 to 7. A modal opening runs the steps, clicks OK and tells whether that closed
    // the window.
    bool open(
        const QString& kind, Opening opening = Opening::Modeless,
        const std::function<void()>& whileOpen = [] {}) {
        if (kind == QLatin1String("Done")) {
            window = new Done(*pictures, 18);
        } else {
            window = new Winner(*pictures, QStringLiteral("12"), QStringLiteral("7"));
        }
        if (opening == Opening::Modal) {
            return openModally(whileOpen);
        }
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    bool openModally(const std::function<void()>& whileOpen = [] {}) {
        bool closedByOk = false;
        QTimer::singleShot(0, window, [this, whileOpen, &closedByOk] {
            whileOpen();
            click(window->findChild<QPushButton*>());
            closedByOk = !window->isVisible();
            // Should OK fail to close it, the test goes on to report that rather than hang.
            if (!closedByOk) {
                window->accept();
            }
        });
        window->exec();
        return closedByOk;
    }
};

QTEST_MAIN(ResultsTest)
#include "test_results.moc"
