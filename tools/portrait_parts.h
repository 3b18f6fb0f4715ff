#pragma once

// The parts a portrait is drawn from, one file per feature.

#include "tools/portrait.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace art {

// The middle of the card, about which faces are symmetric.
constexpr qreal MiddleX = 30;

inline const QColor White(0xff, 0xff, 0xff);
inline const QColor MouthRed(0x8e, 0x1f, 0x2a);
inline const QColor Tongue(0xf0, 0x7a, 0x86);
inline const QColor Gold(0xf2, 0xb8, 0x22);
inline const QColor Cheek(0xf2, 0x8f, 0x8f);

// The path reflected in the card's middle line, and the path together with its reflection.
QPainterPath mirrored(const QPainterPath& path);
QPainterPath symmetric(const QPainterPath& half);

// One villager being drawn: who it is, the painter, and where the head lies. The head's size and
// place follow from its shape, and every feature is placed relative to the head so any
// combination of fields lines up.
struct Sitter {
    Sitter(const Character& character, QPainter& painter);

    const Character& character;
    QPainter& painter;
    // Half the head's width and height, and the height of its centre.
    qreal headHalfWidth;
    qreal headHalfHeight;
    qreal headCentreY;
    // The height of the eyes and their distance from the middle; the heights of nose and mouth.
    qreal eyeY;
    qreal eyeDx;
    qreal noseY;
    qreal mouthY;

    qreal top() const { return headCentreY - headHalfHeight; }
    qreal chin() const { return headCentreY + headHalfHeight; }
    bool has(Extra extra) const { return (character.extras & extra) != 0; }
    bool hatHidesHair() const {
        return character.hat == Hat::Hood || character.hat == Hat::Wimple ||
               character.hat == Hat::Helmet;
    }
    QPainterPath headPath() const;
    // The head blown up about its centre; hair, hoods and beards are cut from it so they follow
    // the head's own shape.
    QPainterPath grownHead(qreal dx, qreal dy, qreal shiftY = 0) const;
    // An ellipse about the head's middle, its half axes the head's own grown by dx and dy, for
    // the rims and bands that ring a head whatever its shape.
    QPainterPath headEllipse(qreal shiftY, qreal dx, qreal dy) const;
};

// The drawing of each variant of a feature, such as each kind of hat.
template <typename Variant, typename... More>
using Drawings = std::map<Variant, void (*)(const Sitter&, More...)>;

// The features, from the back to the front in the order a portrait draws them.
void drawWings(const Sitter& sitter);
void drawHairBack(const Sitter& sitter);
void drawBody(const Sitter& sitter);
void drawHatBack(const Sitter& sitter);
void drawEars(const Sitter& sitter);
void drawCheeks(const Sitter& sitter);
void drawEyes(const Sitter& sitter);
void drawBrows(const Sitter& sitter);
void drawBeard(const Sitter& sitter);
void drawNose(const Sitter& sitter);
void drawMouth(const Sitter& sitter);
void drawMoustache(const Sitter& sitter);
void drawHairFront(const Sitter& sitter);
void drawHatFront(const Sitter& sitter);
void drawExtras(const Sitter& sitter);

} // namespace art
