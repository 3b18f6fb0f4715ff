#include "windows/about.h"
#include "windows/fonts.h"
#include "windows/picture_box.h"
#include "windows/pictures.h"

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

const QString rules = QStringLiteral(
    "Select one or two players, then click \"Deal!\" on the file menu.  Flip over pairs of cards "
    "and to find matches!  Wild cards flip over a pair for free.  In one-player mode, try to find "
    "all the matches as fast as you can.  In two-player mode, the player with the most matches "
    "wins!  (Matching Wilds = 5pts!)");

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

template <typename Control> Control* control(const QWidget* window, const QString& name) {
    auto* found = window->findChild<Control*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// The board, as far as About is concerned: a button and the menu shortcut that opens About.
struct StandIn {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Deal!"), &window);
    QAction* about = new QAction(&window);
    int clicks = 0;
    int abouts = 0;

    StandIn() {
        window.setGeometry(600, 400, 200, 100);
        button->setGeometry(10, 10, 100, 30);
        about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        window.addAction(about);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(about, &QAction::triggered, [this] { ++abouts; });
        window.show();
    }

    // Input as the player gives it: a click on the button and the shortcut.
    void tryInput() {
        click(button);
        press(&window, Qt::Key_A, Qt::ControlModifier);
    }
};

QFont font(const char* family, int pixels, bool bold, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        registerBundledFonts();
        pictures = std::make_unique<Pictures>();
    }

    void cleanupTestCase() { pictures.reset(); }

    void cleanup() { delete window; }

    void windowsHaveTheirFrames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("inside");
        QTest::addColumn<QColor>("background");
        QTest::newRow("About") << "About"
                               << "About VORN Duomatch : Velmora" << QRect(169, 55, 446, 387)
                               << QColor(0, 192, 192);
        QTest::newRow("Disclaimer")
            << "Disclaimer"
            << "Disclaimer" << QRect(115, 126, 446, 91) << QColor(255, 255, 255);
    }

    void windowsHaveTheirFrames() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QRect, inside);
        QFETCH(QColor, background);
        QVERIFY(show(kind));
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->geometry(), inside);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->grab().toImage().pixelColor(inside.width() / 2, inside.height() - 2),
                 background);
    }

    void controlsAreLaidOut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");
        const QFont defaultFont = QApplication::font();
        const QColor black(0, 0, 0);
        const int left = Qt::AlignLeft | Qt::AlignTop;
        const int centred = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("top left picture") << "About"
                                          << "Picture1(0)" << QRect(2, 3, 62, 62);
        QTest::newRow("bottom left picture") << "About"
                                             << "Picture1(5)" << QRect(2, 323, 62, 62);
        QTest::newRow("top right picture") << "About"
                                           << "Picture1(6)" << QRect(382, 3, 62, 62);
        QTest::newRow("bottom right picture") << "About"
                                              << "Picture1(11)" << QRect(382, 323, 62, 62);
        QTest::newRow("panel") << "About"
                               << "Shape1" << QRect(71, 80, 304, 297);
        QTest::newRow("credit") << "About"
                                << "Label1" << QRect(72, 3, 301, 22) << QString()
                                << font("Arial", 16, true, true) << QColor(255, 255, 255)
                                << centred;
        QTest::newRow("series") << "About"
                                << "Label2" << QRect(66, 20, 312, 75) << "Velmora"
                                << font("Lithograph", 48, true) << QColor(0, 0, 255) << centred;
        QTest::newRow("club") << "About"
                              << "Label3" << QRect(80, 85, 286, 56) << QString()
                              << font("Arial", 10, false) << black << left;
        QTest::newRow("rules") << "About"
                               << "Label6" << QRect(80, 287, 286, 71) << rules
                               << font("Arial", 10, false) << black << left;
        QTest::newRow("Disclaimer button")
            << "About"
            << "Command1" << QRect(84, 358, 113, 26) << "Disclaimer" << defaultFont;
        QTest::newRow("Okay!") << "About"
                               << "Command2" << QRect(248, 358, 113, 26) << "Okay!" << defaultFont;
        QTest::newRow("disclaimer")
            << "Disclaimer"
            << "Label1" << QRect(6, 4, 433, 73) << QString() << defaultFont << black << left;
        QTest::newRow("Disclaimer's OK")
            << "Disclaimer"
            << "Command1" << QRect(361, 61, 72, 25) << "OK" << defaultFont;
    }

    // An empty text stands for one of the game's own wording, checked for fit below.
    void controlsAreLaidOut() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QVERIFY(show(kind));
        auto* widget = control<QWidget>(window, name);
        QCOMPARE(widget->geometry(), place);
        if (QTest::currentDataTag() == QByteArray("panel") ||
            name.startsWith(QLatin1String("Picture1"))) {
            return;
        }
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QCOMPARE(widget->font().family(), font.family());
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), QFontInfo(font).pixelSize());
        QCOMPARE(widget->font().bold(), font.bold());
        QCOMPARE(widget->font().italic(), font.italic());
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
            return;
        }
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(!text.isEmpty() ? label->text() == text : !label->text().isEmpty());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(int(label->alignment()), alignment);
        QVERIFY(!label->autoFillBackground());
    }

    // The panel is drawn behind the paragraphs, in the window colour with a thin border.
    void panelIsBehindTheParagraphs() {
        QVERIFY(show(QStringLiteral("About")));
        const QImage shot = window->grab().toImage();
        const QRect panel = control<QWidget>(window, QStringLiteral("Shape1"))->geometry();
        QCOMPARE(shot.pixelColor(panel.topLeft()), window->palette().color(QPalette::Text));
        QCOMPARE(shot.pixelColor(panel.bottomRight()), window->palette().color(QPalette::Text));
        // Below the last paragraph, between the buttons.
        QCOMPARE(shot.pixelColor(222, 370), window->palette().color(QPalette::Base));
        const QObjectList& order = window->children();
        const auto indexOf = [&order, this](const char* name) {
            return order.indexOf(control<QWidget>(window, QString::fromLatin1(name)));
        };
        for (const char* label : {"Label3", "Label4", "Label5", "Label6"}) {
            QVERIFY2(indexOf("Shape1") < indexOf(label), label);
        }
    }

    void picturesFrameTheWindow() {
        QVERIFY(show(QStringLiteral("About")));
        for (int index = 0; index < 12; ++index) {
            auto* box = control<PictureBox>(window, QStringLiteral("Picture1(%1)").arg(index));
            const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const Card card = index < 6 ? 0 : 10;
            QCOMPARE(drawn.copy(1, 1, 60, 60),
                     pictures->CardSource(card).convertToFormat(QImage::Format_RGB32));
            QCOMPARE(drawn.pixelColor(0, 0), box->palette().color(QPalette::Text));
            QCOMPARE(drawn.pixelColor(61, 61), box->palette().color(QPalette::Text));
        }
    }

    void textsFitTheirLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("room");
        QTest::newRow("credit") << "About"
                                << "Label1" << 22;
        QTest::newRow("series") << "About"
                                << "Label2" << 75;
        QTest::newRow("club") << "About"
                              << "Label3" << 56;
        QTest::newRow("author") << "About"
                                << "Label4" << 68;
        QTest::newRow("pictures") << "About"
                                  << "Label5" << 70;
        QTest::newRow("rules") << "About"
                               << "Label6" << 71;
        // The OK button covers the label's bottom right corner.
        QTest::newRow("disclaimer") << "Disclaimer"
                                    << "Label1" << 61 - 4;
    }

    void textsFitTheirLabels() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, room);
        QVERIFY(show(kind));
        auto* label = control<QLabel>(window, name);
        const QFontMetrics metrics(label->font());
        const QRect needed =
            metrics.boundingRect(QRect(QPoint(), label->size()), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(needed.height() <= room, qPrintable(label->text()));
    }

    void focusStartsOnItsFirstControl_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("About") << "About"
                               << "Picture1(0)";
        QTest::newRow("Disclaimer") << "Disclaimer"
                                    << "Command1";
    }

    void focusStartsOnItsFirstControl() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QVERIFY(show(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, name));
    }

    void onlyItsButtonClosesIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char* kind : {"About", "Disclaimer"}) {
            for (const char* way : {"Escape", "Enter on the first control", "Enter on a button",
                                    "Return on a button", "close box", "close()", "close event"}) {
                QTest::addRow("%s, %s", kind, way) << kind << way;
            }
        }
    }

    void onlyItsButtonClosesIt() {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QVERIFY(show(kind));
        QVERIFY(QTest::qWaitForWindowActive(window));
        int clicks = 0;
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        }
        if (way == QLatin1String("Escape")) {
            press(window, Qt::Key_Escape);
        } else if (way == QLatin1String("Enter on the first control")) {
            press(window, Qt::Key_Enter);
        } else if (way.endsWith(QLatin1String("on a button"))) {
            buttons.last()->setFocus();
            press(window, way.startsWith(QLatin1String("Enter")) ? Qt::Key_Enter : Qt::Key_Return);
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

    void aboutBlocksTheBoard() {
        StandIn board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        auto* about = new About(*pictures);
        window = about;
        bool modal = false;
        int clicks = -1;
        int abouts = -1;
        bool closedByOkay = false;
        QTimer::singleShot(0, about, [&] {
            modal = QApplication::activeModalWidget() == about;
            board.tryInput();
            clicks = board.clicks;
            abouts = board.abouts;
            closedByOkay = clickToClose(about, QStringLiteral("Command2"));
        });
        about->exec();
        QCOMPARE(clicks, 0);
        QCOMPARE(abouts, 0);
        QVERIFY(modal);
        QVERIFY(closedByOkay);
        QVERIFY(window.isNull());

        // The same input reaches the board once About has gone.
        board.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.window));
        board.tryInput();
        QCOMPARE(board.clicks, 1);
        QCOMPARE(board.abouts, 1);
    }

    void disclaimerBlocksAboutAndReturnsToIt() {
        StandIn board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        auto* about = new About(*pictures);
        window = about;
        QPointer<QWidget> disclaimer;
        bool disclaimerModal = false;
        bool aboutOpenDuringDisclaimer = false;
        int boardClicks = -1;
        bool disclaimerClosedByOk = false;
        bool aboutModalAgain = false;
        bool closedByOkay = false;
        QTimer::singleShot(0, about, [&] {
            QTimer::singleShot(0, about, [&] {
                for (QWidget* shown : QApplication::topLevelWidgets()) {
                    if (qobject_cast<Disclaimer*>(shown) != nullptr && shown->isVisible()) {
                        disclaimer = shown;
                    }
                }
                if (disclaimer.isNull()) {
                    return;
                }
                disclaimerModal = QApplication::activeModalWidget() == disclaimer;
                click(control<QWidget>(about, QStringLiteral("Command2")));
                aboutOpenDuringDisclaimer = about->isVisible();
                board.tryInput();
                boardClicks = board.clicks + board.abouts;
                disclaimerClosedByOk = clickToClose(qobject_cast<QDialog*>(disclaimer.data()),
                                                    QStringLiteral("Command1"));
            });
            click(control<QWidget>(about, QStringLiteral("Command1")));
            aboutModalAgain = about->isVisible() && QApplication::activeModalWidget() == about;
            closedByOkay = clickToClose(about, QStringLiteral("Command2"));
        });
        about->exec();
        QVERIFY(aboutOpenDuringDisclaimer);
        QCOMPARE(boardClicks, 0);
        QVERIFY(disclaimerModal);
        QVERIFY(disclaimerClosedByOk);
        QVERIFY(disclaimer.isNull());
        QVERIFY(aboutModalAgain);
        QVERIFY(closedByOkay);
        QVERIFY(window.isNull());
    }

  private:
    std::unique_ptr<Pictures> pictures;
    QPointer<QDialog> window;

    bool show(const QString& kind) {
        if (kind == QLatin1String("About")) {
            window = new About(*pictures);
        } else {
            window = new Disclaimer(*pictures);
        }
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    // Clicks the button and tells whether that closed its modal window. Should it not, the
    // window is closed anyway, so that the test reports the fault rather than hang.
    static bool clickToClose(QDialog* dialog, const QString& button) {
        click(control<QWidget>(dialog, button));
        const bool closed = !dialog->isVisible();
        if (!closed) {
            dialog->accept();
        }
        return closed;
    }
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
