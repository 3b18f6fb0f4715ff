#include "windows/drawing/colours.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace duomatch {

namespace {

// The toolkit's own light palette, in the shades it derives from its window grey, for a style
// that has none.
QPalette toolkitLightColours() {
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QBrush black(Qt::black);
    const QBrush white(Qt::white);
    QPalette colours(black, QBrush(window), QBrush(window.lighter(150)), QBrush(dark), QBrush(mid),
                     black, white, white, QBrush(window));
    colours.setColor(QPalette::Midlight, mid.lighter(110));
    colours.setColor(QPalette::Shadow, dark.darker(135));
    return colours;
}

bool isLight(const QPalette& colours) {
    return colours.color(QPalette::WindowText).lightness() <
           colours.color(QPalette::Window).lightness();
}

QPalette lightColours() {
    const QPalette standard = QApplication::style()->standardPalette();
    // A style may give a dark palette of its own where the desktop asks for dark colours.
    return isLight(standard) ? standard : toolkitLightColours();
}

} // namespace

void keepLightColours(QWidget* widget) {
    QPalette colours = lightColours();
    colours.setColor(QPalette::Window, widget->palette().color(QPalette::Window));
    widget->setPalette(colours);
}

} // namespace duomatch
