#pragma once

namespace duomatch {

// Makes the typefaces bundled with the game available under the family names the windows use.
// Only the first call does anything; pointFont() makes it, so that the faces cost nothing until a
// window that shows them is built. Call after the application object exists.
void registerBundledFonts();

} // namespace duomatch
