/*
 * Records which enemies and fires the player has met, and shows them in the gallery.
 * AchevementEnemy writes a stored flag and reports progress under the same id, and PanelInfoEnemy
 * reads the flag back to choose between picture and shadow. Gallery ids start at 1 and encounter
 * ids at 13, so Check converts between them.
 */
#include "meta/achievements/enemy_info.h"

#include "core/audio/audio_manager.h"
#include "core/events/achievements.h"
#include "core/ui/show_only.h"
#include "engine/ports/store.h"

namespace frostrow {
namespace {

constexpr float kMeetingSeconds = 2;

std::string MetKey(int id) { return "Monster" + std::to_string(id); }

}  // namespace

bool Encounter::WasMet(int id) { return Use<Store>().GetFlag(MetKey(id)); }

void AchevementEnemy::Show() {
    // The callback holds a copy of the id, not the component.
    Invoke(kMeetingSeconds, [id = id] {
        Use<Store>().SetFlag(MetKey(id), true);
        Achievements::AddProgress(id);
    });
}

void PanelInfoEnemy::Check() {
    // Card 1 has index 0 and stands for encounter 13, and card 11 for encounter 23. The same index
    // picks the entry in both picture lists.
    const int index = id - 1;
    const bool met = Encounter::WasMet(Encounter::kFirst + index);
    iconUnlock->SetActive(met);
    iconLock->SetActive(!met);
    ShowOnly(met ? listEnemy : listEnemyLock, index);
}

void PanelInfoEnemy::ExitClick() {
    PlaySound("button");
    Owner().SetActive(false);
}

void EnemyInfo::EnemyItemClick() {
    PlaySound("button");
    if (!panelInfo) return Log::Info("panel is null");
    // The id is set before the panel is activated, because its OnEnable runs Check, which reads
    // it.
    panelInfo->id = id;
    panelInfo->Owner().SetActive(true);
    panelInfo->title->SetTerm(name);
    panelInfo->description->SetTerm("DESCRIPTTION MONSTER " + std::to_string(id));
}

}  // namespace frostrow
