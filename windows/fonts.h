#pragma once

namespace duomatch {

// Makes the typefaces bundled with the game available under the family names the windows use.
// Call once, after the application object exists and before any window is made.
void registerBundledFonts();

} // namespace duomatch
