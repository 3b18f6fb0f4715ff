/*
 * Makes the windows that open over the board, gives them input and checks their fonts, frames and
 * ways of closing. Clicks and keys go to the native window, so that Qt's blocking by modal windows
 * applies to them, and a small window in the board's place counts what gets through. Code that
 * must act while a dialog is open is queued before exec() and runs inside its event loop.
 */
#include "support_windows.h"

#include "windows/views/about.h"
#include "windows/views/results.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <utility>

namespace duomatch::testing {

namespace {

using Maker = SecondaryWindow* (*)(const Pictures&);

// clang-format off
const std::pair<const char*, Maker> Makers[] = {
    {"About", [](const Pictures& pictures) -> SecondaryWindow* { return new About(pictures); }},
    {"Disclaimer", [](const Pictures& pictures) -> SecondaryWindow* { return new Disclaimer(pictures); }},
    {"Done", [](const Pictures& pictures) -> SecondaryWindow* { return new Done(pictures, 18); }},
    {"Done, 999 tries", [](const Pictures& pictures) -> SecondaryWindow* { return new Done(pictures, 999); }},
    {"Winner", [](const Pictures& pictures) -> SecondaryWindow* { return new Winner(pictures, "12", "7"); }},
    {"Winner, a tie", [](const Pictures& pictures) -> SecondaryWindow* { return new Winner(pictures, "7", "7"); }},
};
// clang-format on

} // namespace

// Names are compared whole, so "Done" does not pick "Done, 999 tries".
SecondaryWindow* makeWindow(const QString& kind, const Pictures& pictures) {
    for (const auto& [name, maker] : Makers) {
        if (kind == QLatin1String(name)) {
            return maker(pictures);
        }
    }
    // qFatal() does not return, so no value is needed after it.
    qFatal("no window of the kind %s", qPrintable(kind));
}

void SecondaryWindowTest::initTestCase() {
    pictures = std::make_unique<Pictures>();
}

void SecondaryWindowTest::cleanupTestCase() {
    pictures.reset();
}

void SecondaryWindowTest::cleanup() {
    // If the test has already deleted its window or never made one, the QPointer is null and
    // deleting it does nothing.
    delete window;
}

// The window must have been shown before, since windowHandle() is null until the native window
// exists. The position is the control's centre in window coordinates: a button of 100 by 30 at
// (10, 10) has its centre at (49, 14), which maps to (59, 24).
void click(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

QFont font(const char* family, int pixels, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The family is compared as it was asked for, so a substituted face does not matter here; the size
// is compared as resolved, so a font set in points can match one set in pixels.
void checkFont(const QWidget* control, const QFont& font) {
    QCOMPARE(control->font().family(), font.family());
    QCOMPARE(QFontInfo(control->font()).pixelSize(), QFontInfo(font).pixelSize());
    QCOMPARE(control->font().bold(), font.bold());
    QCOMPARE(control->font().italic(), font.italic());
}

void checkFrame(const QWidget* window, const QString& title, const QRect& inside) {
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->geometry(), inside);
    // Equal smallest and largest sizes are what keeps the player from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// The label's rectangle sets the width for wrapping but does not clip, so text with too many lines
// gives a result taller than the label.
QRect wrappedText(const QLabel* label) {
    return QFontMetrics(label->font())
        .boundingRect(QRect(QPoint(), label->size()), Qt::TextWordWrap, label->text());
}

InputCountingWindow::InputCountingWindow(Qt::Key withControl) : key_(withControl) {
    window.setGeometry(600, 400, 200, 100);
    button->setGeometry(10, 10, 100, 30);
    shortcut->setShortcut(QKeySequence(Qt::CTRL | key_));
    // Having the window as parent is not enough: the shortcut works only once the action is added
    // to a widget.
    window.addAction(shortcut);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcuts; });
    window.show();
}

void InputCountingWindow::tryInput() {
    click(button);
    press(&window, key_, Qt::ControlModifier);
}

bool clickToClose(QDialog* dialog, QWidget* button) {
    click(button);
    // Noted before accept(), after which any dialog would look closed.
    const bool closed = !dialog->isVisible();
    if (!closed) {
        dialog->accept();
    }
    return closed;
}

bool execThenClickToClose(QDialog* dialog, QWidget* button,
                          const std::function<void()>& whileOpen) {
    bool closed = false;
    // With a delay of 0 this runs once exec() has shown the dialog and entered its loop. Capturing
    // closed by reference works because exec() returns only after the dialog closes, which
    // clickToClose() brings about either way.
    QTimer::singleShot(0, dialog, [dialog, button, whileOpen, &closed] {
        whileOpen();
        closed = clickToClose(dialog, button);
    });
    dialog->exec();
    return closed;
}

void checkBoardBlockedWhileOpen(InputCountingWindow& board, QDialog* dialog, QWidget* button) {
    bool modal = false;
    // Starting at -1 makes the checks for 0 fail if the code inside the dialog never ran.
    int clicks = -1;
    int shortcuts = -1;
    const bool closedByButton = execThenClickToClose(dialog, button, [&] {
        modal = QApplication::activeModalWidget() == dialog;
        board.tryInput();
        clicks = board.clicks;
        shortcuts = board.shortcuts;
    });
    // The values are only noted while the dialog is open and compared here, where a failed check
    // returns from this function and not merely from the lambda.
    QCOMPARE(clicks, 0);
    QCOMPARE(shortcuts, 0);
    QVERIFY(modal);
    QVERIFY(closedByButton);
}

// The counts run from the making of the window, so exactly 1 also means that nothing got through
// earlier; a second call would find 2.
void checkBoardTakesInput(InputCountingWindow& board) {
    board.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board.window));
    board.tryInput();
    QCOMPARE(board.clicks, 1);
    QCOMPARE(board.shortcuts, 1);
}

void checkOnlyItsButtonClosesIt(QDialog* window, const QString& way) {
    // Turns null if the window is deleted, which the checks at the end would otherwise read
    // through a dangling pointer.
    const QPointer<QDialog> shown = window;
    int clicks = 0;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    }
    if (way == QLatin1String("Escape")) {
        press(window, Qt::Key_Escape);
    } else if (way.startsWith(QLatin1String("Enter")) || way.startsWith(QLatin1String("Return"))) {
        // The start of the text picks the key and its end picks the focus.
        if (way.endsWith(QLatin1String("button"))) {
            buttons.last()->setFocus();
        }
        press(window, way.startsWith(QLatin1String("Enter")) ? Qt::Key_Enter : Qt::Key_Return);
    } else if (way == QLatin1String("close box")) {
        QVERIFY(!window->windowHandle()->close());
    } else if (way == QLatin1String("close()")) {
        QVERIFY(!window->close());
    } else if (way == QLatin1String("close event")) {
        // A close event starts out accepted, so the window has to refuse it explicitly.
        QCloseEvent event;
        QCoreApplication::sendEvent(window, &event);
        QVERIFY(!event.isAccepted());
    } else {
        // Without this a misspelt way would try nothing and pass.
        QFAIL(qPrintable(QStringLiteral("no such way of closing: %1").arg(way)));
    }
    // A window that deletes itself on closing is only marked for deletion at first; carrying that
    // out now lets the next check see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    // Enter can press a dialog's default button, so a window that stayed open may still have had a
    // button clicked.
    QCOMPARE(clicks, 0);
}

} // namespace duomatch::testing
