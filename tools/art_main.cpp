// Draws every picture of the game and writes them as 8-bit indexed PNG files: each card and the
// background at scale 1 and again at scales 2 and 3 for screens that scale (named with "@2x" and
// "@3x" before ".png"), and the program's icon at every size desktops ask for, and once more as a
// scalable drawing (icons/scalable.svg) for the sizes between.
//
//   duomatch_art FONTS_DIR ASSETS_DIR [--board-preview FILE] [--sheet FILE]
//
// The wild cards are lettered with FONTS_DIR/LiberationSans-BoldItalic.ttf, the bundled font.

#include "tools/background.h"
#include "tools/cards.h"
#include "tools/clipped_paths.h"
#include "tools/icon.h"
#include "tools/palette.h"
#include "tools/portrait.h"
#include "tools/preview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>
#include <optional>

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

// Every card and the background at one scale, 8-bit indexed: the faces share one palette, the
// others have one each.
art::Pictures drawPictures(int scale, const QFont& lettering) {
    std::vector<QImage> faces;
    for (const art::Character& character : art::cast()) {
        faces.push_back(art::drawPortrait(character, scale));
    }
    const QList<QRgb> facePalette = art::buildPalette(faces, 256);
    art::Pictures pictures;
    for (const QImage& face : faces) {
        pictures.faces.push_back(art::toIndexed(face, facePalette));
    }
    pictures.firstWild =
        indexedOwnPalette(art::drawWild(art::FirstWildLook, lettering, scale), 256);
    pictures.secondWild =
        indexedOwnPalette(art::drawWild(art::SecondWildLook, lettering, scale), 256);
    pictures.back = indexedOwnPalette(art::drawBack(scale), 256);
    pictures.background = indexedOwnPalette(art::drawBackground(scale), 256, 6);
    return pictures;
}

// Saves the pictures of one scale, each named as at scale 1 with the suffix before ".png".
bool savePictures(const art::Pictures& pictures, const QDir& assets, const QString& suffix) {
    const auto path = [&](const QString& name) {
        return assets.filePath(name + suffix + QStringLiteral(".png"));
    };
    bool ok = true;
    for (std::size_t i = 0; i < pictures.faces.size(); ++i) {
        ok &= save(pictures.faces[i],
                   path(QStringLiteral("cards/face-%1").arg(i, 2, 10, QChar('0'))));
    }
    ok &= save(pictures.firstWild, path(QStringLiteral("cards/wild-66")));
    ok &= save(pictures.secondWild, path(QStringLiteral("cards/wild-67")));
    ok &= save(pictures.back, path(QStringLiteral("cards/back")));
    ok &= save(pictures.background, path(QStringLiteral("background")));
    return ok;
}

// The smooth icon's drawing code painted once more as SVG paths, on a canvas of the largest icon's
// size, so that a desktop draws it at any size as the largest picture looks.
bool saveScalableIcon(const QString& path) {
    const int size = art::IconSizes.back();
    QBuffer drawing;
    QSvgGenerator svg;
    svg.setOutputDevice(&drawing);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Duomatch"));
    svg.setDescription(QStringLiteral("The icon of Duomatch, a pair-matching memory card game"));
    art::ClippedPaths clipped(svg);
    QPainter painter;
    if (!painter.begin(&clipped)) {
        std::fprintf(stderr, "duomatch_art: cannot draw %s\n", qPrintable(path));
        return false;
    }
    art::paintSmoothIcon(painter, size);
    painter.end();
    // Qt 6.4 writes a second space before the version that later Qt does not: without it the
    // file is the same whichever Qt draws it.
    QByteArray text = drawing.data();
    text.replace("\"  version=", "\" version=");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "duomatch_art: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

std::optional<QFont> loadLettering(const QDir& fonts) {
    const QString fontFile = fonts.filePath(QStringLiteral("LiberationSans-BoldItalic.ttf"));
    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    if (fontId < 0) {
        std::fprintf(stderr, "duomatch_art: cannot load %s\n", qPrintable(fontFile));
        return std::nullopt;
    }
    QFont lettering(QFontDatabase::applicationFontFamilies(fontId).value(0));
    lettering.setBold(true);
    lettering.setItalic(true);
    lettering.setPixelSize(40);
    return lettering;
}

struct Options {
    QDir fonts;
    QDir assets;
    QString boardPreviewPath;
    QString sheetPath;
};

std::optional<Options> parse(QStringList args) {
    args.removeFirst();
    if (args.size() < 2) {
        return std::nullopt;
    }
    const QDir fonts(args.takeFirst());
    const QDir assets(args.takeFirst());
    Options options{fonts, assets, {}, {}};
    while (args.size() >= 2) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--board-preview")) {
            options.boardPreviewPath = args.takeFirst();
        } else if (option == QLatin1String("--sheet")) {
            options.sheetPath = args.takeFirst();
        } else {
            return std::nullopt;
        }
    }
    if (!args.isEmpty()) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; this keeps the tool working on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const std::optional<Options> options = parse(QCoreApplication::arguments());
    if (!options) {
        std::fputs("usage: duomatch_art FONTS_DIR ASSETS_DIR"
                   " [--board-preview FILE] [--sheet FILE]\n",
                   stderr);
        return 2;
    }
    const std::optional<QFont> lettering = loadLettering(options->fonts);
    if (!lettering) {
        return 1;
    }
    art::Pictures pictures = drawPictures(1, *lettering);
    bool ok = savePictures(pictures, options->assets, QString());
    for (const int size : art::IconSizes) {
        const QImage icon = indexedOwnPalette(art::drawIcon(size), art::iconColours(size));
        ok &= save(icon, options->assets.filePath(QStringLiteral("icons/%1.png").arg(size)));
        pictures.icons.push_back(icon);
    }
    ok &= saveScalableIcon(options->assets.filePath(QStringLiteral("icons/scalable.svg")));
    // Each scale is drawn by the same code at that scale, never resampled from another.
    for (const int scale : {2, 3}) {
        ok &= savePictures(drawPictures(scale, *lettering), options->assets,
                           QStringLiteral("@%1x").arg(scale));
    }
    if (!options->boardPreviewPath.isEmpty()) {
        ok &= save(art::boardPreview(pictures), options->boardPreviewPath);
    }
    if (!options->sheetPath.isEmpty()) {
        ok &= save(art::contactSheet(pictures), options->sheetPath);
    }
    return ok ? 0 : 1;
}
