#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/ui/scroll_view.h"

namespace frostrow {

// The tab bar above the shop's shelf.
class TabMainMenu final : public SceneSingleton<TabMainMenu> {
public:
    Ref<ScrollView> scrollSnap;
    // The one of the tab that the shelf is nearest to is shown.
    std::vector<Ref<Object>> tabLights;

    // Tab 0 is the shelf's left end, 1 its middle and 2 its right end.
    void GoToShop(int index);

    void LateUpdate() override;

private:
    float TabPitch() const;
};

}  // namespace frostrow
