/*
 * Queues reported faults and shows them one by one on a panel, in the order they came. The next is
 * shown only once the panel is off.
 */
#include "core/ui/fault_notices.h"

#include <algorithm>

#include "engine/scene/runtime.h"

namespace frostrow {

void FaultNotices::Update() {
    for (const Fault fault : Use<Faults>().Take()) {
        // The last fault told counts only while its panel is on; reported again after that, it is
        // queued anew.
        const bool telling = panel->IsActive() && fault == told;
        if (!telling && std::ranges::find(waiting, fault) == waiting.end()) waiting.push_back(fault);
    }
    if (panel->IsActive() || waiting.empty()) return;

    told = waiting.front();
    waiting.pop_front();
    text->SetTerm(std::string(TermOf(told)));
    // SavingAgain is the one good piece of news, so it gets the check mark.
    icon->picture = told == Fault::SavingAgain ? "icon/check" : "icon/warning";
    panel->SetActive(true);
}

std::string_view FaultNotices::TermOf(Fault fault) {
    switch (fault) {
        case Fault::DiskFull: return "fault.disk_full";
        case Fault::CannotSave: return "fault.cannot_save";
        case Fault::SavingAgain: return "fault.saving_again";
        case Fault::ReadOnly: return "fault.read_only";
        case Fault::SetAside: return "fault.set_aside";
        case Fault::FolderMadeAgain: return "fault.folder_made_again";
        case Fault::LevelUnreadable: return "fault.level_unreadable";
    }
    return "";
}

}  // namespace frostrow
