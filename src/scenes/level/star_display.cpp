/*
 * Lays out the star slots and gives ShowStars the filled stars, hidden, so that it can switch them
 * on one by one.
 */
#include "scenes/level/star_display.h"

namespace frostrow {

using namespace Kit;

ShowStars& AddStarDisplay(Node parent, Place place) {
    auto& display = AddBox(parent, "Stars", place).Add<ShowStars>();
    display.listStars = {"icon/star", "icon/star_empty"};

    const float height = place.size.y;
    const int count = static_cast<int>(display.stars.size());
    for (int index = 0; index < count; ++index) {
        const float side = Spread(index, count, 1);
        // At height 190 the middle star is 190 wide at y 15.2; its neighbours are 159.6 wide at y
        // -15.2, tilted by 12 degrees.
        const float size = height * (side == 0 ? 1 : 0.84f);
        Image& slot = AddPicture(display, "icon/star_empty",
                                 At(side * height, (0.08f - 0.16f * std::abs(side)) * height, size, size));
        slot.Owner().SetRotation(-12 * side);
        display.stars[index] = AddPicture(slot, "icon/star", Fill());
        display.stars[index]->Owner().SetActive(false);
    }
    return display;
}

}  // namespace frostrow
