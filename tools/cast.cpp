// Who lives in Velmora: one row a villager, each on one card, in the order of the card codes,
// which is the order of their names in windows/reader/villagers.h.

#include "rules/cards.h"
#include "tools/portrait.h"

#include <iterator>

namespace art {

// Supplies the looks of all villagers as one shared, read-only list whose index follows the card
// order. The rows form a table fixed at compile time, and the first call copies it into a vector
// that later calls hand out again. Values are matched to the fields of Character by position
// alone, so a change to the order of those fields means changing every row. Colours are written as
// alpha, red, green and blue, rows without a hat or facial hair put 0 in those colour places, and
// extras are joined with a bitwise or.
const std::vector<Character>& cast() {
    // clang-format off
    static constexpr Character villagers[]{
        {Head::Square, 0xffd59a6a, Ears::Round, Hair::Bald, 0xff2a2220,
         Hat::None, 0, 0, Eyes::Dots, 0, Brows::Bushy, Nose::Round, Mouth::Grin,
         FacialHair::Beard, 0xff2a2220, Clothes::Apron, 0xff7d8a96, 0xff8b5a2b, NoExtras},
        {Head::Oval, 0xfff8d5bc, Ears::Hidden, Hair::Long, 0xff2e2440,
         Hat::Crown, 0xfff2c230, 0xffd62a3a, Eyes::Big, 0xff2f7fd8, Brows::Arched, Nose::Button,
         Mouth::Lips, FacialHair::None, 0, Clothes::Gown, 0xffc0283a, 0xfff2c230,
         Earrings | Necklace},
        {Head::Long, 0xfff2c2a8, Ears::Round, Hair::Short, 0xffeeeeee,
         Hat::Wizard, 0xff3558c8, 0xffffd43b, Eyes::Glasses, 0, Brows::Bushy, Nose::Button,
         Mouth::Smile, FacialHair::LongBeard, 0xfff4f4f4, Clothes::Robe, 0xff3558c8, 0xffffd43b,
         NoExtras},
        {Head::WideJaw, 0xff8dc63f, Ears::BigPointy, Hair::Tuft, 0xff3b2a1a,
         Hat::None, 0, 0, Eyes::Big, 0xfff5d000, Brows::Raised, Nose::Pointy, Mouth::Fangs,
         FacialHair::None, 0, Clothes::Vest, 0xff7b4a26, 0xffd8c9a3, NoExtras},
        {Head::Round, 0xfff5c9ae, Ears::Hidden, Hair::Short, 0xff7a4a22,
         Hat::Helmet, 0xffa9b4bf, 0xffd42a2a, Eyes::Dots, 0, Brows::Angry, Nose::Button,
         Mouth::Smirk, FacialHair::Moustache, 0xff7a4a22, Clothes::Armour, 0xff2350a8,
         0xfff2c230, NoExtras},
        {Head::Pointed, 0xffbfd79a, Ears::Hidden, Hair::Wild, 0xff7d3c98,
         Hat::Witch, 0xff3a3346, 0xff9b59b6, Eyes::Wink, 0xffd8a200, Brows::Arched, Nose::Hooked,
         Mouth::Smirk, FacialHair::None, 0, Clothes::Robe, 0xff5b3a73, 0xff8fbf3f, Wart},
        {Head::Chubby, 0xfff6c2a4, Ears::Round, Hair::Short, 0xffd8792a,
         Hat::Toque, 0xffffffff, 0xffe9e9e9, Eyes::Dots, 0, Brows::Arched, Nose::Round,
         Mouth::Smile, FacialHair::Handlebar, 0xffd8792a, Clothes::Jacket, 0xfff8f8f8,
         0xffd23c3c, RosyCheeks | Scarf},
        {Head::Oval, 0xffe9cdf4, Ears::Pointy, Hair::Bun, 0xfff47eb5,
         Hat::Wreath, 0xffffffff, 0xffffd43b, Eyes::Big, 0xff1fb5a8, Brows::None, Nose::Button,
         Mouth::Smile, FacialHair::None, 0, Clothes::Gown, 0xff8ee0c8, 0xfff47eb5, Wings},
        {Head::Round, 0xfff7cfb0, Ears::Round, Hair::Pigtails, 0xffe0562a,
         Hat::Straw, 0xffeac25e, 0xff3f8fd1, Eyes::Dots, 0, Brows::Raised, Nose::Button,
         Mouth::Grin, FacialHair::None, 0, Clothes::Overalls, 0xff3f6fb5, 0xfff2d14b, Freckles},
        {Head::WideJaw, 0xffc68456, Ears::Round, Hair::Short, 0xff9a9a9a,
         Hat::Captain, 0xff1f2e5a, 0xffe8b923, Eyes::Patch, 0, Brows::Bushy, Nose::Round,
         Mouth::Frown, FacialHair::Beard, 0xffb4b4b4, Clothes::Jacket, 0xff1f2e5a, 0xffffffff,
         NoExtras},
        {Head::Oval, 0xff7a4a2e, Ears::Round, Hair::Curly, 0xff2b1b12,
         Hat::Beret, 0xffd43a3a, 0xfffafafa, Eyes::Sleepy, 0, Brows::Raised, Nose::Button,
         Mouth::Singing, FacialHair::None, 0, Clothes::Stripes, 0xfff28c28, 0xffffe08a,
         NoExtras},
        {Head::Long, 0xffa8693f, Ears::Hidden, Hair::Short, 0xff5a2e1a,
         Hat::Hood, 0xff3e8e41, 0xff2d6a30, Eyes::Dots, 0, Brows::Angry, Nose::Button,
         Mouth::Smirk, FacialHair::Stubble, 0xff3a2a20, Clothes::Vest, 0xff6b4226, 0xff3e8e41,
         NoExtras},
        {Head::Round, 0xfff7d3ba, Ears::Hidden, Hair::Bald, 0xff8a6a50,
         Hat::Wimple, 0xffffffff, 0xff30407a, Eyes::Big, 0xff7a4a22, Brows::Arched, Nose::Button,
         Mouth::Smile, FacialHair::None, 0, Clothes::Robe, 0xff30407a, 0xffffffff,
         RosyCheeks | Necklace},
        {Head::WideJaw, 0xff7fa0b5, Ears::Round, Hair::Mohawk, 0xfff0782a,
         Hat::None, 0, 0, Eyes::Dots, 0, Brows::Angry, Nose::Snout, Mouth::Frown,
         FacialHair::None, 0, Clothes::Tunic, 0xff2f8f8a, 0xff9a7a52, Tusks | Earrings},
        {Head::Oval, 0xffe2a878, Ears::Hidden, Hair::Long, 0xff6b3e1e,
         Hat::Headscarf, 0xffd33f49, 0xffffffff, Eyes::Big, 0xff3fa34d, Brows::Arched,
         Nose::Button, Mouth::Grin, FacialHair::None, 0, Clothes::Tunic, 0xfff2c14e, 0xffffffff,
         Earrings | RosyCheeks},
        {Head::Round, 0xfff2bc94, Ears::Round, Hair::Spiky, 0xfff7d43a,
         Hat::None, 0, 0, Eyes::Big, 0xff8a5a2a, Brows::Raised, Nose::Button, Mouth::Grin,
         FacialHair::None, 0, Clothes::Stripes, 0xffd9363e, 0xffffffff, Plaster},
        {Head::Round, 0xfff29a38, Ears::Cat, Hair::Bald, 0xffc06a1a,
         Hat::TopHat, 0xff2b2b33, 0xffc0283a, Eyes::Cat, 0xff8cd23c, Brows::None, Nose::Cat,
         Mouth::Cat, FacialHair::Whiskers, 0, Clothes::Jacket, 0xff7b2e5a, 0xffffffff,
         BowTie | Monocle},
    };
    // clang-format on
    static_assert(std::size(villagers) == duomatch::PictureCards, "one villager a picture card");
    // The copy is needed because the function returns a vector while the table is a plain array.
    // It keeps the order of the rows, so the wizard in the third row is at index 2 and the cat in
    // the last of the 17 rows at index 16. The check above stops the build when a row is missing
    // or added without changing PictureCards, but it can't notice two rows swapped: that compiles
    // and gives both cards the wrong face. Being static, the vector is filled once, even if
    // several threads make the first call together.
    static const std::vector<Character> inCardOrder(std::begin(villagers), std::end(villagers));
    // Returning a reference works only because the vector is static; a local one would be gone by
    // the time the caller used it. The reference stays good until statics are destroyed at program
    // exit, and callers may keep it or pointers to its elements, since the vector is const and
    // never grows.
    return inCardOrder;
}

} // namespace art
