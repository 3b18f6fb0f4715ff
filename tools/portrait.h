#pragma once

#include <QImage>
#include <QPainter>
#include <QRgb>

#include <vector>

namespace art {

// Everything that sets one Velmora villager apart from the others. Each field picks a drawing
// from a small set, so a character is changed by editing its row in the cast table.

enum class Head { Round, Oval, Long, Square, WideJaw, Chubby, Pointed };
enum class Ears { Hidden, Round, Pointy, BigPointy, Cat };
enum class Hair { Bald, Short, Spiky, Long, Pigtails, Curly, Bun, Mohawk, Tuft, Wild };
enum class Hat {
    None,
    Crown,
    Wizard,
    Witch,
    Helmet,
    Toque,
    Straw,
    Captain,
    Beret,
    Hood,
    Wimple,
    Headscarf,
    TopHat,
    Wreath,
};
enum class Eyes { Dots, Big, Sleepy, Wink, Glasses, Patch, Cat };
enum class Brows { None, Arched, Bushy, Angry, Raised };
enum class Nose { Button, Round, Hooked, Pointy, Snout, Cat };
enum class Mouth { Smile, Grin, Singing, Smirk, Frown, Fangs, Lips, Cat };
enum class FacialHair { None, Beard, LongBeard, Moustache, Handlebar, Stubble, Whiskers };
enum class Clothes { Tunic, Stripes, Apron, Overalls, Jacket, Gown, Robe, Armour, Vest };

// Small extras that may be combined.
enum Extra : unsigned {
    NoExtras = 0,
    Freckles = 1u << 0,
    RosyCheeks = 1u << 1,
    Earrings = 1u << 2,
    Wings = 1u << 3,
    Tusks = 1u << 4,
    BowTie = 1u << 5,
    Plaster = 1u << 6,
    Wart = 1u << 7,
    Necklace = 1u << 8,
    Scarf = 1u << 9,
    Monocle = 1u << 10,
};

struct Character {
    Head head;
    QRgb skin;
    Ears ears;
    Hair hair;
    QRgb hairColour;
    Hat hat;
    QRgb hatColour;
    QRgb hatTrim;
    Eyes eyes;
    QRgb eyeColour;
    Brows brows;
    Nose nose;
    Mouth mouth;
    FacialHair facialHair;
    QRgb facialHairColour;
    Clothes clothes;
    QRgb clothesColour;
    QRgb clothesTrim;
    unsigned extras;
};

// The colour behind every portrait.
constexpr QRgb PortraitGround = 0xfff9e0cb;

const std::vector<Character>& cast();

// The villager on a card, drawn at scale times the card's 60 x 60 pixels.
QImage drawPortrait(const Character& character, int scale);

// Paints the villager, without the ground behind it, in the painter's units as a 60 x 60 card.
void paintPortrait(QPainter& painter, const Character& character);

} // namespace art
