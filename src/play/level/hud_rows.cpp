/*
 * Redraws the rows of keys and stars by counting a number down along the slots.
 */
#include "play/level/hud_rows.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"

namespace frostrow {
namespace {

constexpr float kMissingKeyAlpha = 0.5f;

}  // namespace

void Tundrel::Key::OnEnable() { Listen(*this, EventID::CollectKey, &Key::CollectKey); }

void Tundrel::Key::CollectKey() {
    int held = GameData::Key();
    // With 2 keys and three slots, `held` reads 2, 1, 0, so the last slot alone is faint.
    for (const Ref<Image>& slot : key) slot->color.a = held-- > 0 ? 1 : kMissingKeyAlpha;
}

void StarCountUI::SetStar(int count) {
    for (const Ref<Object>& star : images) {
        if (count-- > 0) star->SetActive(true);
    }
}

}  // namespace frostrow
