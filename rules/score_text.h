#pragma once

#include <string>
#include <string_view>

namespace duomatch {

// A score lives only as the text of its label. These read and write that text: the leading
// digits make the number (an empty text, or one with no leading digit, reads as 0), and a number
// is written as plain decimal digits.
int scoreFromText(std::string_view text);
std::string textFromScore(int score);

} // namespace duomatch
