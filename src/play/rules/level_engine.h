#pragma once

namespace frostrow {

// Who asks, where a rule that both level engines have differs in a detail.
enum class LevelEngine { Local, Networked };

}  // namespace frostrow
