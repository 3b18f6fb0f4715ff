#pragma once

#include "rules/random_source.h"
#include "rules/screen.h"
#include "turn_pause.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace duomatch::testing {

// Stands in for the windows: it keeps what each window would show and logs every operation in
// order, with a pause that returns at once.
class FakeScreen : public Screen {
  public:
    static constexpr int Back = -1;

    struct SlotView {
        bool visible = false;
        int picture = Back;
    };

    void loadPictures() override { log("load pictures"); }
    void openBoard() override { log("open board"); }

    void showFace(int slot, Card card) override {
        slots[slot].picture = card;
        log("face " + std::to_string(slot) + " " + std::to_string(card));
    }
    void showBack(int slot) override {
        slots[slot].picture = Back;
        log("back " + std::to_string(slot));
    }
    void showSlot(int slot) override {
        slots[slot].visible = true;
        log("show " + std::to_string(slot));
    }
    void hideSlot(int slot) override {
        slots[slot].visible = false;
        log("hide " + std::to_string(slot));
    }

    void openScore() override {
        scores = {"", ""};
        lights = {false, false};
        log("open score");
    }
    void closeScore() override { log("close score"); }
    std::string scoreText(int player) override { return scores.at(player - 1); }
    void setScoreText(int player, const std::string& text) override {
        scores.at(player - 1) = text;
        log("score " + std::to_string(player) + " " + text);
    }
    void setLight(int player, bool lit) override {
        lights.at(player - 1) = lit;
        log(std::string("light ") + std::to_string(player) + (lit ? " on" : " off"));
    }

    void checkPlayerMode(int players) override { log("check " + std::to_string(players)); }

    void pause(int milliseconds) override {
        facesDuringPauses.push_back(facesOnView());
        // A pause of any other length shows its length in the log.
        log(milliseconds == TurnPause ? "pause" : "pause " + std::to_string(milliseconds));
    }

    void openDone(int tries) override { log("done " + std::to_string(tries)); }
    void openWinner(Opening opening) override {
        log(opening == Opening::Modal ? "winner modal" : "winner modeless");
    }

    // The slots showing a face, visible or not, slot by slot.
    std::map<int, int> facesOnView() const {
        std::map<int, int> faces;
        for (int slot = 0; slot < Slots; ++slot) {
            if (slots[slot].visible && slots[slot].picture != Back) {
                faces[slot] = slots[slot].picture;
            }
        }
        return faces;
    }

    std::vector<std::string> takeLog() { return std::exchange(calls, {}); }

    std::array<SlotView, Slots> slots{};
    std::array<std::string, 2> scores{};
    std::array<bool, 2> lights{};
    std::vector<std::map<int, int>> facesDuringPauses;
    std::vector<std::string> calls;

  private:
    void log(std::string call) { calls.push_back(std::move(call)); }
};

// The game's own random source with a fixed seed, which the clock never reseeds; the seeding is
// logged among the screen's calls, to show when it comes. A test may script the values instead.
class FakeRandom : public RandomSource {
  public:
    FakeRandom(std::vector<std::string>& calls, std::uint32_t seed)
        : calls_(calls), seeded_(seed) {}

    void seedFromClock() override { calls_.emplace_back("seed"); }
    double uniform() override { return scripted ? scripted() : seeded_.uniform(); }

    std::function<double()> scripted;

  private:
    std::vector<std::string>& calls_;
    MersenneRandomSource seeded_;
};

} // namespace duomatch::testing
