/*
 * Pins down how text becomes a score and back: reading takes the digits the text opens with, gives
 * 0 when there are none and stops at the largest int.
 */
#include "rules/score_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace duomatch {
namespace {

TEST(ScoreText, ReadsTheLeadingDigits) {
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},    {"0", 0},      {"7", 7},
        {"17", 17}, {"12abc", 12}, {"abc", 0},
        {" 5", 0},  {"-3", 0},     {"99999999999999", std::numeric_limits<int>::max()},
    };
    for (const auto& [text, score] : cases) {
        EXPECT_EQ(scoreFromText(text), score) << '"' << text << '"';
    }
}

TEST(ScoreText, WritesPlainDigits) {
    EXPECT_EQ(textFromScore(0), "0");
    EXPECT_EQ(textFromScore(17), "17");
}

} // namespace
} // namespace duomatch
