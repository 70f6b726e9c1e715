/*
 * Lays out a prize popup: an overlay with a stage of rays, to which the caller adds the prize and
 * the buttons.
 */
#include "scenes/menu/prize_popup.h"

#include "scenes/kit/pages.h"
#include "scenes/kit/prizes.h"

namespace frostrow {

using namespace Kit;

Button& Prize::AddVideoClaim(const Caption& caption) const {
    // The place is fixed, so two claims in one popup cover each other, and the caller must show
    // one at a time.
    return AddVideoButton(panel, caption, At(0, -165, 460, 124));
}

Button& Prize::AddPlainChoice(const Caption& caption) const {
    return AddButton(panel, caption, At(0, -290, 340, 96), Tone::Blue);
}

Prize AddPrizePopup(Node parent, const Caption& title) {
    const auto [popup, panel] = AddOverlay(parent, title, {760, 800}, Tone::Gold);
    Object& stage = AddBox(panel, "Stage", At(0, 110));
    AddRays(stage, At(0, 0, 460, 460));
    return {popup, panel, stage};
}

}  // namespace frostrow
