/*
 * Turns score text into a number and back, capping what it reads at the largest int.
 */
#include "rules/score_text.h"

#include <limits>

namespace duomatch {

int scoreFromText(std::string_view text) {
    constexpr int largest = std::numeric_limits<int>::max();
    int score = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            break;
        }
        const int value = digit - '0';
        // Tested before multiplying, so the new score can't overflow: with a 32-bit int, 214748364
        // takes a 7 but not an 8.
        if (score > (largest - value) / 10) {
            return largest;
        }
        score = score * 10 + value;
    }
    return score;
}

std::string textFromScore(int score) {
    return std::to_string(score);
}

} // namespace duomatch
