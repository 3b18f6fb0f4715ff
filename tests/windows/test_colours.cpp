// Every window reads whatever the desktop's colours: under the default palette, a dark one and
// the two high-contrast ones, each text stands out from what lies behind it by at least 4.5 to
// 1, and the card's focus mark, the turn lights' outlines and the pictures' frames from what
// surrounds them by at least 3 to 1. The texts are found in the windows themselves, whatever
// language they are in. A few of the game's own colours fall short of these figures on the
// backgrounds the game gives them, under the default palette too (white and blue on About's
// teal, red on white, a sunken frame's light edges on white): those must stand out under every
// palette at least as far as under the default one.

#include "support_windows.h"
#include "windows/drawing/picture_box.h"
#include "windows/views/board.h"
#include "windows/views/card_box.h"
#include "windows/views/pictures.h"
#include "windows/views/score.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

constexpr double TextContrast = 4.5;
constexpr double OutlineContrast = 3.0;

// Relative luminance, as the web's accessibility guidelines define it.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(QRgb one, QRgb other) {
    const double first = luminance(QColor(one));
    const double second = luminance(QColor(other));
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QPalette paletteOf(const QColor& text, const QColor& background) {
    QPalette colours(background);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        colours.setColor(role, background);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        colours.setColor(role, text);
    }
    return colours;
}

// A style that gives a dark palette of its own, as a style may where the desktop asks for dark
// colours.
class DarkStyle : public QProxyStyle {
  public:
    DarkStyle() : QProxyStyle(QApplication::style()->name()) {}
    QPalette standardPalette() const override { return DarkColours; }

    static inline const QPalette DarkColours =
        paletteOf(QColor(0xf0, 0xf0, 0xf0), QColor(0x2b, 0x2b, 0x2b));
};

// Drawn at once, without the events that would lay the window out anew meanwhile.
QImage rendered(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// One measure of a window: a text, or a frame against what surrounds it.
struct Measure {
    QString name;
    double required;
    double value;
};

// A text of the window, and how to take it away and put it back.
struct Text {
    QString name;
    QWidget* painted;
    std::function<void(bool)> show;
};

// The pixels the text covers, against the same pixels with the text taken away: the most any of
// them stands out, the text's own colour against its background wherever a stroke covers a
// whole pixel. A text drawn in its background's colour changes no pixel, and stands out by 1.
double textContrast(const Text& text) {
    const QImage withText = rendered(text.painted);
    text.show(false);
    const QImage without = rendered(text.painted);
    text.show(true);
    double most = 1.0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) != without.pixel(x, y)) {
                most = std::max(most, contrast(withText.pixel(x, y), without.pixel(x, y)));
            }
        }
    }
    return most;
}

template <typename Control> Text controlText(Control* control, QWidget* painted) {
    const QString shown = control->text();
    return {control->objectName(), painted,
            [control, shown](bool visible) { control->setText(visible ? shown : QString()); }};
}

// Every action's text at once: a menu's titles or entries, which move when one of them changes.
Text actionTexts(const QString& name, QWidget* painted, const QList<QAction*>& actions) {
    std::vector<std::pair<QString, QKeySequence>> shown;
    for (const QAction* action : actions) {
        shown.emplace_back(action->text(), action->shortcut());
    }
    return {name, painted, [actions, shown](bool visible) {
                for (int index = 0; index < actions.size(); ++index) {
                    actions[index]->setText(visible ? shown[index].first : QString());
                    actions[index]->setShortcut(visible ? shown[index].second : QKeySequence());
                }
            }};
}

// The labels and buttons of the window that show a text.
std::vector<Text> textsOf(QWidget* window) {
    std::vector<Text> texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(window) && !label->text().isEmpty()) {
            texts.push_back(controlText(label, window));
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty()) {
            texts.push_back(controlText(button, window));
        }
    }
    return texts;
}

// The least, over the frame's four sides, of how far its pixels stand out from those just
// outside it: along a side, the middle value, so that a picture round the frame counts by what
// mostly lies there; across the side, the ring of the frame that stands out most.
double frameContrast(const QImage& image, const QRect& frame, int width) {
    struct Side {
        QPoint start, along, inwards;
        int length;
    };
    const Side sides[] = {
        {frame.topLeft(), {1, 0}, {0, 1}, frame.width()},
        {frame.bottomLeft(), {1, 0}, {0, -1}, frame.width()},
        {frame.topLeft(), {0, 1}, {1, 0}, frame.height()},
        {frame.topRight(), {0, 1}, {-1, 0}, frame.height()},
    };
    double least = 21.0;
    for (const Side& side : sides) {
        std::vector<double> values;
        // The corners belong to two sides and to neither's middle.
        for (int step = width; step < side.length - width; ++step) {
            const QPoint edge = side.start + side.along * step;
            const QRgb around = image.pixel(edge - side.inwards);
            double most = 1.0;
            for (int ring = 0; ring < width; ++ring) {
                most = std::max(most, contrast(image.pixel(edge + side.inwards * ring), around));
            }
            values.push_back(most);
        }
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        least = std::min(least, values[values.size() / 2]);
    }
    return least;
}

// The picture frames and turn lights of the window, against what surrounds them.
std::vector<Measure> framesOf(QWidget* window) {
    const QImage image = rendered(window);
    std::vector<Measure> measures;
    for (PictureBox* picture : window->findChildren<PictureBox*>()) {
        if (picture->isVisibleTo(window)) {
            const QRect frame(picture->mapTo(window, QPoint()), picture->size());
            measures.push_back({picture->objectName(), OutlineContrast,
                                frameContrast(image, frame, picture->inside().left())});
        }
    }
    for (Light* light : window->findChildren<Light*>()) {
        const QRect outline(light->mapTo(window, QPoint()), light->size());
        measures.push_back(
            {light->objectName(), OutlineContrast, frameContrast(image, outline, 1)});
    }
    return measures;
}

// The least any pixel of the focused card's mark stands out from the frame it covers.
double focusMarkContrast(CardBox* card) {
    card->setFocusMarkShown(false);
    const QImage unmarked = rendered(card);
    card->setFocusMarkShown(true);
    const QImage marked = rendered(card);
    double least = 21.0;
    const QRect inside = card->inside();
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (!inside.contains(x, y)) {
                least = std::min(least, contrast(marked.pixel(x, y), unmarked.pixel(x, y)));
            }
        }
    }
    return least;
}

// The board with its cards dealt face down, the keyboard's focus on a card and the menu bar's
// titles; and each menu open, with its entries.
std::vector<Measure> measureBoard(const Pictures& pictures) {
    Board board(pictures);
    for (CardBox* card : board.CardSlot) {
        card->showBack(pictures.CardBack());
        card->show();
    }
    board.show();
    board.activateWindow();
    if (!QTest::qWaitForWindowActive(&board)) {
        qFatal("the board is not active");
    }
    CardBox* focused = board.CardSlot[7];
    focused->setFocus();

    std::vector<Measure> measures{
        {QStringLiteral("focus mark"), OutlineContrast, focusMarkContrast(focused)}};
    const std::vector<Measure> frames = framesOf(&board);
    measures.insert(measures.end(), frames.begin(), frames.end());

    std::vector<Text> texts{
        actionTexts(QStringLiteral("menu titles"), board.menuBar(), board.menuBar()->actions())};
    for (QAction* title : board.menuBar()->actions()) {
        QMenu* menu = title->menu();
        menu->popup(board.mapToGlobal(QPoint()));
        if (!QTest::qWaitForWindowExposed(menu)) {
            qFatal("the menu does not open");
        }
        // Its entries keep their places while their texts are away.
        menu->setFixedSize(menu->size());
        measures.push_back({menu->title(), TextContrast,
                            textContrast(actionTexts(menu->title(), menu, menu->actions()))});
        menu->hide();
    }
    for (const Text& text : texts) {
        measures.push_back({text.name, TextContrast, textContrast(text)});
    }
    return measures;
}

std::vector<Measure> measureWindow(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        qFatal("the window is not shown");
    }
    std::vector<Measure> measures = framesOf(window);
    for (const Text& text : textsOf(window)) {
        measures.push_back({text.name, TextContrast, textContrast(text)});
    }
    return measures;
}

// The window of the kind, as the game shows it: "Score" with both players' scores and both
// lights on.
std::vector<Measure> measure(const QString& kind, const Pictures& pictures) {
    if (kind == QLatin1String("Board")) {
        return measureBoard(pictures);
    }
    if (kind == QLatin1String("Score")) {
        Score score;
        score.PlayerScore(1)->setText(QStringLiteral("12"));
        score.PlayerScore(2)->setText(QStringLiteral("7"));
        score.Player1Light->show();
        score.Player2Light->show();
        return measureWindow(&score);
    }
    const std::unique_ptr<SecondaryWindow> window(makeWindow(kind, pictures));
    return measureWindow(window.get());
}

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Pictures> pictures_;
    QPalette defaultColours_;
    QString defaultStyle_;

  private slots:
    void initTestCase() {
        pictures_ = std::make_unique<Pictures>();
        defaultColours_ = QApplication::palette();
        defaultStyle_ = QApplication::style()->name();
    }

    void cleanup() {
        QApplication::setStyle(defaultStyle_);
        QApplication::setPalette(defaultColours_);
    }

    void cleanupTestCase() { pictures_.reset(); }

    // Each row is named after its window and its palette; the last palette is the dark one
    // under a style whose own palette is dark too.
    void everyWindowReadsUnderEveryPalette_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPalette>("colours");
        QTest::addColumn<bool>("darkStyle");
        struct Colours {
            const char* name;
            QPalette colours;
            bool darkStyle;
        };
        const Colours palettes[] = {
            {"default", QApplication::palette(), false},
            {"dark", DarkStyle::DarkColours, false},
            {"white on black", paletteOf(Qt::white, Qt::black), false},
            {"black on white", paletteOf(Qt::black, Qt::white), false},
            {"dark style", DarkStyle::DarkColours, true},
        };
        for (const char* kind : {"Board", "Score", "Done", "Winner", "About", "Disclaimer"}) {
            for (const Colours& palette : palettes) {
                QTest::addRow("%s, %s", kind, palette.name)
                    << QString::fromLatin1(kind) << palette.colours << palette.darkStyle;
            }
        }
    }

    void everyWindowReadsUnderEveryPalette() {
        QFETCH(QString, kind);
        QFETCH(QPalette, colours);
        QFETCH(bool, darkStyle);
        const std::vector<Measure> asDefault = measure(kind, *pictures_);
        if (darkStyle) {
            QApplication::setStyle(new DarkStyle);
        }
        QApplication::setPalette(colours);
        const std::vector<Measure> measures = measure(kind, *pictures_);
        QCOMPARE(measures.size(), asDefault.size());
        QStringList faults;
        for (std::size_t index = 0; index < measures.size(); ++index) {
            const Measure& shown = measures[index];
            // The game's own colours, where they fall short by design, are kept as they are.
            const double required = std::min(shown.required, asDefault[index].value * 0.999);
            if (shown.value < required) {
                faults.append(QStringLiteral("%1 %2:1 (under the default palette %3:1)")
                                  .arg(shown.name)
                                  .arg(shown.value, 0, 'f', 2)
                                  .arg(asDefault[index].value, 0, 'f', 2));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(ColoursTest)
#include "test_colours.moc"
