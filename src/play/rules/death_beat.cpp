#include "play/rules/death_beat.h"

#include <cmath>
#include <numbers>

#include "core/ui/curtain.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

constexpr Color kStruck = Color::Hex(0xff5a5a);
constexpr Color kUnstruck{};
// The flash blinks this often in the first part of the beat, and the shake dies away over it.
constexpr double kFlashSeconds = 0.5;
constexpr double kBlinkSeconds = 0.1;
constexpr double kShakeSeconds = 0.45;
// Behind an enemy on its row, and on the farther of two rows, so that the one that caught it is in plain
// view.
constexpr float kBehindTheCatcher = 0.005f;
// In cells, and shakes a second.
constexpr float kShakeReach = 0.07f;
constexpr double kShakeRate = 14;

std::string CurrentPage() {
    const UIManager* pages = UIManager::Existing();
    return pages ? pages->GetCurrentPage() : std::string();
}

}  // namespace

void DeathBeat::Play(bool holdsThePlay) {
    Settle();
    shown = true;
    holds = holdsThePlay;
    rest = body->Owner().LocalPosition();
    sortBias = std::exchange(body->sortBias, kBehindTheCatcher);
    sortRow = std::exchange(body->sortRow, SortRow::Farther);
    page = CurrentPage();
    if (holds) {
        Time::SetScale(0);
        body->unscaled = true;
    }
    playing = StartSequence(Beat());
}

Sequence DeathBeat::Beat() {
    // In unscaled time, which stands still while the game is away.
    for (double age = 0; age < kSeconds; age += Curtain::IsDown() ? 0 : Time::UnscaledDelta()) {
        const bool lit = age < kFlashSeconds && static_cast<int>(age / kBlinkSeconds) % 2 == 0;
        body->tint = lit ? kStruck : kUnstruck;
        const double fading = std::max(0.0, 1 - age / kShakeSeconds);
        const double swing = std::sin(2 * std::numbers::pi * kShakeRate * age);
        body->Owner().SetLocalPosition(rest + Vec2{static_cast<float>(kShakeReach * fading * swing), 0});
        co_await NextFrame{};
    }
    Restore();
}

void DeathBeat::Settle(Leaving leaving) {
    playing.Stop();
    Restore(leaving);
}

void DeathBeat::Restore(Leaving leaving) {
    if (!std::exchange(shown, false)) return;
    if (body) {
        body->tint = kUnstruck;
        body->sortBias = sortBias;
        body->sortRow = sortRow;
        body->Owner().SetLocalPosition(rest);
        body->unscaled = false;
    }
    // A pause that was asked for meanwhile is kept; one that has come and gone has let the play go on.
    const bool unpaused = leaving == Leaving::Yes || CurrentPage() == page;
    if (std::exchange(holds, false) && Time::Scale() == 0 && unpaused) Time::SetScale(1);
}

}  // namespace frostrow
