#include "rules/cards.h"
#include "tools/colour.h"
#include "windows/drawing/icon_sizes.h"
#include "windows/drawing/layout.h"
#include "windows/drawing/slot_geometry.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>

#include <vector>

namespace {

constexpr int FaceCount = duomatch::PictureCards;
constexpr QSize CardSize(duomatch::CardPictureSize, duomatch::CardPictureSize);

QString facePath(int face) {
    return QStringLiteral(":/cards/face-%1.png").arg(face, 2, 10, QChar('0'));
}

QImage load(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        qFatal("cannot load %s", qPrintable(path));
    }
    return image;
}

// Mean CIE76 colour difference over all pixels: how far apart two cards look to a player who
// glances at both.
double meanDeltaE(const QImage& first, const QImage& second) {
    double total = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            total += art::deltaE(art::toLab(first.pixel(x, y)), art::toLab(second.pixel(x, y)));
        }
    }
    return total / (first.width() * first.height());
}

// The same villager drawn again with one feature changed (shirt, hair or skin colour, eyes and
// mouth, or a different hat) scores between 0 and about 11, so a pair under this looks alike.
constexpr double LookAlikeDeltaE = 12.0;

// Drawings at scales 2 and 3 have a tenth to two thirds of their blocks in more than one colour;
// a picture blown up by repeating its pixels has none.
constexpr double MixedBlocksOfADrawing = 0.1;

// A drawing at scale 2 or 3, smoothly brought down to the natural size, is within 2 of the
// picture drawn at that size; another card is 12 or more away.
constexpr double SamePictureDeltaE = 3.0;

// The scalable icon drawn at the largest icon's size is within 0.2 of that picture, whose 256
// colours are all that part them; the same drawing with its clips left out is 2.6 away.
constexpr double SameDrawingDeltaE = 1.0;

// Every picture that is drawn for larger scales as well, by its name among the resources.
QStringList scaledPictureNames() {
    QStringList names;
    for (int face = 0; face < FaceCount; ++face) {
        names << QStringLiteral("cards/face-%1").arg(face, 2, 10, QChar('0'));
    }
    return names << "cards/wild-66"
                 << "cards/wild-67"
                 << "cards/back"
                 << "background";
}

QString pathAtScale(const QString& name, int scale) {
    return scale == 1 ? QStringLiteral(":/%1.png").arg(name)
                      : QStringLiteral(":/%1@%2x.png").arg(name).arg(scale);
}

// The share of the picture's scale x scale blocks that hold more than one colour. A picture
// blown up from a smaller one by repeating its pixels has none.
double mixedBlockShare(const QImage& image, int scale) {
    int mixed = 0;
    int blocks = 0;
    for (int top = 0; top < image.height(); top += scale) {
        for (int left = 0; left < image.width(); left += scale) {
            bool oneColour = true;
            for (int y = top; y < top + scale; ++y) {
                for (int x = left; x < left + scale; ++x) {
                    oneColour = oneColour && image.pixel(x, y) == image.pixel(left, top);
                }
            }
            mixed += oneColour ? 0 : 1;
            ++blocks;
        }
    }
    return static_cast<double>(mixed) / blocks;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

  private slots:
    void picturesAreIndexedAtTheirSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxColours");
        for (int face = 0; face < FaceCount; ++face) {
            QTest::newRow(qPrintable(facePath(face))) << facePath(face) << CardSize << 256;
        }
        QTest::newRow("wild-66") << ":/cards/wild-66.png" << CardSize << 256;
        QTest::newRow("wild-67") << ":/cards/wild-67.png" << CardSize << 256;
        QTest::newRow("back") << ":/cards/back.png" << CardSize << 256;
        QTest::newRow("background") << ":/background.png" << QSize(426, 426) << 256;
        QTest::newRow("icon") << ":/icons/32.png" << QSize(32, 32) << 16;
        // Every other size the icon is drawn at: pixel by pixel in 16 colours up to 32 pixels,
        // smoothly in 256 above.
        for (const int size : duomatch::IconSizes) {
            if (size != 32) {
                QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                    << QStringLiteral(":/icons/%1.png").arg(size) << QSize(size, size)
                    << (size < 32 ? 16 : 256);
            }
        }
    }

    void picturesAreIndexedAtTheirSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, maxColours);
        const QImage image = load(path);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY2(image.colorCount() <= maxColours, qPrintable(QString::number(image.colorCount())));
        QVERIFY(image.colorCount() > 1);
    }

    void facesShareOnePaletteThatNoOtherCardUses() {
        const QList<QRgb> shared = load(facePath(0)).colorTable();
        QCOMPARE(shared.size(), 256);
        for (int face = 1; face < FaceCount; ++face) {
            QVERIFY2(load(facePath(face)).colorTable() == shared, qPrintable(facePath(face)));
        }
        for (const char* own : {":/cards/wild-66.png", ":/cards/wild-67.png", ":/cards/back.png"}) {
            QVERIFY2(load(QString::fromLatin1(own)).colorTable() != shared, own);
        }
    }

    void largerDrawingsAreThePicturesDrawnAtTheirScale_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        for (const QString& name : scaledPictureNames()) {
            for (const int scale : {2, 3}) {
                QTest::newRow(qPrintable(pathAtScale(name, scale))) << name << scale;
            }
        }
    }

    void largerDrawingsAreThePicturesDrawnAtTheirScale() {
        QFETCH(QString, name);
        QFETCH(int, scale);
        const QImage natural = load(pathAtScale(name, 1));
        const QImage drawing = load(pathAtScale(name, scale));
        QCOMPARE(drawing.size(), natural.size() * scale);
        QCOMPARE(drawing.format(), QImage::Format_Indexed8);
        QVERIFY2(drawing.colorCount() <= 256, qPrintable(QString::number(drawing.colorCount())));
        // Read from its name, the drawing covers the picture's natural size.
        QCOMPARE(drawing.devicePixelRatio(), scale);
        // Drawn at its scale, not blown up: its edges and outlines fall inside the blocks.
        const double mixed = mixedBlockShare(drawing, scale);
        QVERIFY2(mixed >= MixedBlocksOfADrawing, qPrintable(QString::number(mixed)));
        // And the same picture: brought down to the natural size, it looks like it.
        const QImage reduced =
            drawing.convertToFormat(QImage::Format_RGB32)
                .scaled(natural.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference =
            meanDeltaE(reduced, natural.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(difference < SamePictureDeltaE, qPrintable(QString::number(difference)));
    }

    void largerFacesShareOnePaletteOfTheirScale_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }

    void largerFacesShareOnePaletteOfTheirScale() {
        QFETCH(int, scale);
        const QStringList names = scaledPictureNames();
        const QList<QRgb> shared = load(pathAtScale(names.first(), scale)).colorTable();
        QCOMPARE(shared.size(), 256);
        QVERIFY(shared != load(facePath(0)).colorTable());
        for (const QString& name : names) {
            const bool face = name.startsWith(QLatin1String("cards/face-"));
            QVERIFY2((load(pathAtScale(name, scale)).colorTable() == shared) == face,
                     qPrintable(name));
        }
    }

    void everyCardIsADifferentPicture() {
        std::vector<QImage> cards;
        QStringList names;
        for (int face = 0; face < FaceCount; ++face) {
            names << facePath(face);
        }
        names << ":/cards/wild-66.png"
              << ":/cards/wild-67.png"
              << ":/cards/back.png";
        for (const QString& name : names) {
            cards.push_back(load(name).convertToFormat(QImage::Format_RGB32));
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                QVERIFY2(cards[i] != cards[j], qPrintable(names[static_cast<int>(i)] + " = " +
                                                          names[static_cast<int>(j)]));
            }
        }
    }

    void facesAreEasyToTellApart() {
        std::vector<QImage> faces;
        for (int face = 0; face < FaceCount; ++face) {
            faces.push_back(load(facePath(face)).convertToFormat(QImage::Format_RGB32));
        }
        double closest = 1e9;
        QString closestPair;
        for (int i = 0; i < FaceCount; ++i) {
            for (int j = i + 1; j < FaceCount; ++j) {
                const double distance = meanDeltaE(faces[i], faces[j]);
                if (distance < closest) {
                    closest = distance;
                    closestPair = QStringLiteral("faces %1 and %2").arg(i).arg(j);
                }
            }
        }
        qInfo("closest pair: %s, mean delta E %.1f", qPrintable(closestPair), closest);
        QVERIFY2(closest >= LookAlikeDeltaE, qPrintable(closestPair));
    }

    // Desktops draw the scalable icon at every size no picture is drawn at, some with Qt's own
    // SVG renderer, which honours no clip: drawn at 256 pixels it is the largest picture.
    void scalableIconDrawsAsTheLargestPicture() {
        QSvgRenderer drawing(QStringLiteral(DUOMATCH_ICONS_DIR "/scalable.svg"));
        QVERIFY(drawing.isValid());
        constexpr int size = duomatch::IconSizes.back();
        QCOMPARE(drawing.viewBox(), QRect(0, 0, size, size));
        const auto onWhite = [](const auto& paint) {
            QImage image(size, size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            paint(painter);
            return image;
        };
        const QImage rendered = onWhite([&](QPainter& painter) { drawing.render(&painter); });
        const QImage picture = onWhite([&](QPainter& painter) {
            painter.drawImage(0, 0, load(QStringLiteral(":/icons/%1.png").arg(size)));
        });
        const double difference = meanDeltaE(rendered, picture);
        qInfo("scalable icon at %d pixels: mean delta E %.2f", size, difference);
        QVERIFY2(difference < SameDrawingDeltaE, qPrintable(QString::number(difference)));
    }

    void bundledFontsLoad() {
        const QStringList files = QDir(QStringLiteral(":/fonts")).entryList({"*.ttf", "*.otf"});
        QCOMPARE(files.size(), 8);
        for (const QString& file : files) {
            QVERIFY2(QFontDatabase::addApplicationFont(":/fonts/" + file) >= 0, qPrintable(file));
            // The game hands the font database the bytes in place, which only an uncompressed
            // resource has.
            QVERIFY2(QResource(":/fonts/" + file).compressionAlgorithm() ==
                         QResource::NoCompression,
                     qPrintable(file));
        }
    }

    void windowFamiliesResolveToBundledFaces_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("Arial") << "Arial" << false << false << "Liberation Sans";
        QTest::newRow("Arial bold italic") << "Arial" << true << true << "Liberation Sans";
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << false << false << "Comic Neue";
        QTest::newRow("Comic Sans MS bold") << "Comic Sans MS" << true << false << "Comic Neue";
        QTest::newRow("Arial Rounded MT Bold")
            << "Arial Rounded MT Bold" << true << false << "Quicksand";
        QTest::newRow("Lithograph") << "Lithograph" << false << false << "Quattrocento";
        QTest::newRow("Lithograph bold") << "Lithograph" << true << false << "Quattrocento";
    }

    void windowFamiliesResolveToBundledFaces() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, resolved);
        const QFontInfo info(duomatch::pointFont(family, 12, bold, italic));
        QCOMPARE(info.family(), resolved);
        if (resolved != QLatin1String("Quattrocento") && resolved != QLatin1String("Quicksand")) {
            QCOMPARE(info.bold(), bold);
            QCOMPARE(info.italic(), italic);
        }
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
