#include "support_windows.h"
#include "windows/drawing/fonts.h"
#include "windows/language/messages.h"
#include "windows/views/board.h"
#include "windows/views/score.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <memory>

using namespace duomatch;
using namespace duomatch::testing;

namespace {

const char* const Windows[] = {"Board", "Score", "About", "Disclaimer", "Done", "Winner"};

// Whether the picture holds more than one colour: a window that drew its texts and pictures.
bool drawsSomething(const QImage& picture) {
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

// The size the window is made to: the board's is that of its cards, below a menu bar as tall as
// the menu's face makes it, in any language.
QSize madeSize(const QWidget* window) {
    if (const auto* board = qobject_cast<const Board*>(window)) {
        return board->centralWidget()->size();
    }
    return window->size();
}

} // namespace

// Japanese and Chinese on a desktop with no face for their letters, as one without the CJK faces
// the package recommends may be: each window still opens at the size it is made to and draws,
// with missing glyphs where the letters would be.
class WithoutCjkFacesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        pictures_ = std::make_unique<Pictures>();
        defaultFace_ = QApplication::font();
        const QStringList cjkFaces = QFontDatabase::families(QFontDatabase::Japanese) +
                                     QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        QVERIFY2(cjkFaces.isEmpty(), qPrintable(cjkFaces.join(QLatin1String(", "))));
    }

    void cleanup() {
        useLanguage(QString());
        QApplication::setFont(defaultFace_);
    }

    void everyWindowOpensAndDraws_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const char* language : {"ja", "zh_CN"}) {
            for (const char* window : Windows) {
                QTest::addRow("%s %s", language, window)
                    << QString::fromLatin1(language) << QString::fromLatin1(window);
            }
        }
    }

    void everyWindowOpensAndDraws() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const QSize english = madeSize(make(window).get());
        useLanguage(language);
        addFallbackToDefaultFace();
        const std::unique_ptr<QWidget> shown = make(window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCOMPARE(madeSize(shown.get()), english);
        QVERIFY(drawsSomething(shown->grab().toImage()));
    }

  private:
    std::unique_ptr<QWidget> make(const QString& window) const {
        if (window == QLatin1String("Board")) {
            return std::make_unique<Board>(*pictures_);
        }
        if (window == QLatin1String("Score")) {
            return std::make_unique<Score>();
        }
        return std::unique_ptr<QWidget>(makeWindow(window, *pictures_));
    }

    std::unique_ptr<Pictures> pictures_;
    QFont defaultFace_;
};

QTEST_MAIN(WithoutCjkFacesTest)
#include "without_cjk_faces.moc"
