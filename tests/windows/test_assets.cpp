#include "tools/colour.h"
#include "windows/layout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QResource>
#include <QtTest>

#include <vector>

namespace {

constexpr int FaceCount = 17;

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

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

  private slots:
    void picturesAreIndexedAtTheirSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxColours");
        for (int face = 0; face < FaceCount; ++face) {
            QTest::newRow(qPrintable(facePath(face))) << facePath(face) << QSize(60, 60) << 256;
        }
        QTest::newRow("wild-66") << ":/cards/wild-66.png" << QSize(60, 60) << 256;
        QTest::newRow("wild-67") << ":/cards/wild-67.png" << QSize(60, 60) << 256;
        QTest::newRow("back") << ":/cards/back.png" << QSize(60, 60) << 256;
        QTest::newRow("background") << ":/background.png" << QSize(426, 426) << 256;
        QTest::newRow("icon") << ":/icon.png" << QSize(32, 32) << 16;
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
