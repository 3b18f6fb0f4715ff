// The pictures on screens that scale: the drawing made for the screen's scale where there is one,
// between scales the next larger drawing scaled down smoothly, at scale 1 the picture itself; and
// the program's icon at every size it is drawn at.

#include "windows/drawing/icon_sizes.h"
#include "windows/drawing/picture_box.h"
#include "windows/views/board.h"
#include "windows/views/pictures.h"

#include <QtTest>

#include <memory>

using namespace duomatch;

namespace {

// The widget as a screen with that many device pixels to a logical pixel shows it.
QImage shownAt(QWidget* widget, qreal ratio) {
    QImage shown(widget->size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::magenta);
    widget->render(&shown);
    shown.setDevicePixelRatio(1);
    return shown;
}

// The drawing of a picture at a scale, as the generator made it, fitted to the device pixels
// that the picture's natural size covers at the ratio.
QImage expectedAt(const QString& picture, int drawnScale, qreal ratio) {
    const QString suffix = drawnScale == 1 ? QString() : QStringLiteral("@%1x").arg(drawnScale);
    QImage drawing = QImage(QStringLiteral(":/%1%2.png").arg(picture, suffix))
                         .convertToFormat(QImage::Format_RGB32);
    // Compared pixel for pixel, as the screen shows them.
    drawing.setDevicePixelRatio(1);
    if (drawnScale == ratio) {
        return drawing;
    }
    const QSize natural = QImage(QStringLiteral(":/%1.png").arg(picture)).size();
    return drawing.scaled(natural * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void addScaleRows() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("drawnScale");
    // clang-format off
    QTest::newRow("1")    << 1.0  << 1;
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("1.5")  << 1.5  << 2;
    QTest::newRow("2")    << 2.0  << 2;
    QTest::newRow("2.5")  << 2.5  << 3;
    QTest::newRow("3")    << 3.0  << 3;
    QTest::newRow("4")    << 4.0  << 3;
    // clang-format on
}

} // namespace

class ScaledPicturesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Pictures> pictures_;

  private slots:
    void initTestCase() { pictures_ = std::make_unique<Pictures>(); }

    void cardShowsTheDrawingForTheScale_data() { addScaleRows(); }

    void cardShowsTheDrawingForTheScale() {
        QFETCH(qreal, ratio);
        QFETCH(int, drawnScale);
        PictureBox box(PictureBox::Frame::Sunken, pictures_->CardSource(5), nullptr);
        box.resize(64, 64);
        const QImage expected = expectedAt(QStringLiteral("cards/face-05"), drawnScale, ratio);
        // The frame is two pixels wide; between scales the picture starts on the nearest pixel.
        const int inside = qRound(2 * ratio);
        QCOMPARE(shownAt(&box, ratio).copy(QRect(QPoint(inside, inside), expected.size())),
                 expected);
    }

    void boardBackgroundIsTheDrawingForTheScale_data() { addScaleRows(); }

    void boardBackgroundIsTheDrawingForTheScale() {
        QFETCH(qreal, ratio);
        QFETCH(int, drawnScale);
        Board board(*pictures_);
        const QImage shown = shownAt(board.centralWidget(), ratio);
        const QRect both = shown.rect() & QRect(QPoint(), shown.size());
        QCOMPARE(shown.copy(both),
                 expectedAt(QStringLiteral("background"), drawnScale, ratio).copy(both));
    }

    void iconIsOfferedAtEverySizeItIsDrawnAt() {
        const QIcon icon = pictures_->programIcon();
        QList<QSize> drawn;
        for (const int size : IconSizes) {
            drawn.append(QSize(size, size));
            const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown, QImage(QStringLiteral(":/icons/%1.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32));
        }
        QCOMPARE(icon.availableSizes(), drawn);
    }

    void iconBetweenDrawnSizesIsTheNextLargerReduced() {
        const QImage shown = pictures_->programIcon().pixmap(40).toImage();
        const QImage expected =
            QImage(QStringLiteral(":/icons/48.png"))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(ScaledPicturesTest)
#include "test_scaled_pictures.moc"
