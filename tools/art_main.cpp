// Draws every picture of the game and writes them as 8-bit indexed PNG files.
//
//   duomatch_art ASSETS_DIR [--board-preview FILE] [--sheet FILE]
//
// ASSETS_DIR must already hold fonts/LiberationSans-BoldItalic.ttf, used for the wild cards.

#include "tools/background.h"
#include "tools/cards.h"
#include "tools/icon.h"
#include "tools/palette.h"
#include "tools/portrait.h"
#include "tools/preview.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "duomatch_art: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage indexedOwnPalette(const QImage& image, int colours, double dither = 0) {
    return art::toIndexed(image, art::buildPalette({image}, colours), dither);
}

int usage() {
    std::fprintf(stderr, "usage: duomatch_art ASSETS_DIR [--board-preview FILE] [--sheet FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; this keeps the tool working on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty()) {
        return usage();
    }
    const QDir assets(args.takeFirst());
    QString boardPreviewPath;
    QString sheetPath;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (args.isEmpty()) {
            return usage();
        }
        if (option == QLatin1String("--board-preview")) {
            boardPreviewPath = args.takeFirst();
        } else if (option == QLatin1String("--sheet")) {
            sheetPath = args.takeFirst();
        } else {
            return usage();
        }
    }

    const QString fontFile = assets.filePath(QStringLiteral("fonts/LiberationSans-BoldItalic.ttf"));
    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    if (fontId < 0) {
        std::fprintf(stderr, "duomatch_art: cannot load %s\n", qPrintable(fontFile));
        return 1;
    }
    QFont lettering(QFontDatabase::applicationFontFamilies(fontId).value(0));
    lettering.setBold(true);
    lettering.setItalic(true);
    lettering.setPixelSize(40);

    std::vector<QImage> faces;
    for (const art::Character& character : art::cast()) {
        faces.push_back(art::drawPortrait(character, 1));
    }
    const QList<QRgb> facePalette = art::buildPalette(faces, 256);

    art::Pictures pictures;
    for (const QImage& face : faces) {
        pictures.faces.push_back(art::toIndexed(face, facePalette));
    }
    pictures.firstWild = indexedOwnPalette(art::drawWild(art::FirstWildLook, lettering, 1), 256);
    pictures.secondWild = indexedOwnPalette(art::drawWild(art::SecondWildLook, lettering, 1), 256);
    pictures.back = indexedOwnPalette(art::drawBack(1), 256);
    pictures.background = indexedOwnPalette(art::drawBackground(1), 256, 6);
    pictures.icon = indexedOwnPalette(art::drawIcon(), 16);

    bool ok = true;
    for (std::size_t i = 0; i < pictures.faces.size(); ++i) {
        ok &= save(pictures.faces[i],
                   assets.filePath(QStringLiteral("cards/face-%1.png").arg(i, 2, 10, QChar('0'))));
    }
    ok &= save(pictures.firstWild, assets.filePath(QStringLiteral("cards/wild-66.png")));
    ok &= save(pictures.secondWild, assets.filePath(QStringLiteral("cards/wild-67.png")));
    ok &= save(pictures.back, assets.filePath(QStringLiteral("cards/back.png")));
    ok &= save(pictures.background, assets.filePath(QStringLiteral("background.png")));
    ok &= save(pictures.icon, assets.filePath(QStringLiteral("icon.png")));
    if (!boardPreviewPath.isEmpty()) {
        ok &= save(art::boardPreview(pictures), boardPreviewPath);
    }
    if (!sheetPath.isEmpty()) {
        ok &= save(art::contactSheet(pictures), sheetPath);
    }
    return ok ? 0 : 1;
}
