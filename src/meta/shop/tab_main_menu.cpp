/*
 * Scrolls the shop's shelf to a tab and lights the tab nearest to the shelf's offset.
 */
#include "meta/shop/tab_main_menu.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/ui/show_only.h"

namespace frostrow {

void TabMainMenu::GoToShop(int index) {
    PlaySound("button");
    scrollSnap->ScrollTo(static_cast<float>(index) * TabPitch());
}

void TabMainMenu::LateUpdate() {
    ShowOnly(tabLights, static_cast<int>(std::lround(scrollSnap->Offset() / TabPitch())));
}

// Half the scrollable width: content of 3000 in a view of 1000 gives 1000, so tab 2 lies at 2000,
// and an offset of 1400 lights tab 1.
float TabMainMenu::TabPitch() const {
    return (scrollSnap->content->Size().x - scrollSnap->Owner().Size().x) / 2;
}

}  // namespace frostrow
