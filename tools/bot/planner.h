#pragma once

#include <deque>

#include "bot/outlook.h"

namespace frostrow::Autoplay {

struct Goal {
    Cell cell;
    // In beats: how much nearer than the others it has to be to come first.
    int handicap = 0;
};

using Plan = std::deque<Move>;

// Moves that reach one of the goals soon and at little risk, and keep the hero alive for a while afterwards.
// Where there are none, moves that only keep it alive, or do so for longest. `earlier` is what is left of the
// last plan: while that still works, only a little time goes into finding a better one.
Plan MakePlan(const Board& board, const Outlook& outlook, const std::vector<Goal>& goals,
              const Plan& earlier);

}  // namespace frostrow::Autoplay
