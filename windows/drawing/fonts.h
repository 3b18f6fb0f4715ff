#pragma once

#include <QStringList>

namespace duomatch {

// Makes the typefaces bundled with the game available under the family names the windows use.
// Only the first call does anything; pointFont() makes it, so that the faces cost nothing until a
// window that shows them is built. Call after the application object exists.
void registerBundledFonts();

// The family with the faces after it that draw what it lacks in the chosen language: in English
// the family alone, which has every letter.
QStringList familiesFor(const QString& family);

// The toolkit's own face, for the controls that name none, falls back on the chosen language's
// Chinese or Japanese face, rather than on whichever such face the machine finds first.
void addFallbackToDefaultFace();

} // namespace duomatch
