#pragma once

#include <cstdint>

// The current runtime's clock, in seconds. Game time follows the time scale; unscaled time does not.
namespace frostrow::Time {

// A longer frame counts as this long, so that a stall cannot carry anything through a wall.
inline constexpr float kMaxDelta = 0.05f;
// Frame times are rounded, so a wait that is this close to its end is over.
inline constexpr double kTolerance = 1e-4;

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
std::uint64_t Frame();

float Scale();
// 0 pauses the game from the next frame on. The scale outlasts scene loads.
void SetScale(float scale);

}  // namespace frostrow::Time
