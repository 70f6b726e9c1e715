#pragma once

#include "meta/achievements/achievement_view.h"

namespace frostrow {

// The registry, with the canvas of its unlock popups.
void FurnishAchievements(Object& canvas);

// What a row of the achievements page is made of: the element, and a view with an icon, a title and a bar,
// which leave that much room at the right end of the box.
Merita::AchievementDataObject& AddAchievementView(Object& box, float room);

}  // namespace frostrow
