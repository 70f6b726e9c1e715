/*
 * Sizes the wave bar to its icons, then moves one marker along them as waves change. NextFruit
 * reaches the devices' OnSetFruit through the server alone.
 */
#include "netplay/hud/ui_fruit_level.h"

#include "core/events/event_dispatcher.h"
#include "netplay/spawn/spaw_fruit.h"

namespace frostrow {
namespace {

constexpr float kWidthPerWave = 120;
constexpr Vec2 kEmptyBar{370, 140};
constexpr Vec2 kLaterMarkerOffset{0, 3.3f};

}  // namespace

void UIFruitLevel::OnEnable() { Listen(*this, EventID::NextFruit, &UIFruitLevel::SetPositionCheckFruit); }

void UIFruitLevel::Start() {
    // Three icons make the bar 370 + 3 * 120 = 730 wide.
    Owner().size = kEmptyBar + Vec2{kWidthPerWave * static_cast<float>(listFruitUI.size()), 0};
    Mark(0, {});
}

void UIFruitLevel::SetPositionCheckFruit() {
    if (IsServer()) RpcSetFruit(WLanKorvel::SpawFruit::Instance().valueFruit);
}

void UIFruitLevel::Fix_Fruit() {
    const std::vector<Object*> icons = Owner().Children().at(0)->Children();
    // Switched on before the scan, so that the list takes it in and Mark(0) in Start finds an
    // icon.
    icons.at(0)->SetActive(true);
    listFruitUI.clear();
    for (Object* icon : icons) {
        if (icon->IsActive()) listFruitUI.emplace_back(icon);
    }
}

void UIFruitLevel::OnSetFruit(int index) { Mark(index, kLaterMarkerOffset); }

void UIFruitLevel::Mark(int index, Vec2 offset) {
    // The offset below is local to this icon, so the parent is set first.
    checkFruit->SetParent(listFruitUI.at(static_cast<std::size_t>(index)).Get());
    checkFruit->SetLocalPosition(offset);
}

}  // namespace frostrow
