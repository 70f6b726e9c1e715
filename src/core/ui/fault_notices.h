#pragma once

#include <deque>
#include <string_view>

#include "engine/ports/faults.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace frostrow {

// Tells the player, in the player's language, of each fault of the machine that is reported: one at a
// time, and each once. A fault that is already told or waiting to be is not told twice.
class FaultNotices final : public Component {
public:
    // Shows itself for a while whenever it is switched on, and then switches itself off.
    Ref<Object> panel;
    Ref<Label> text;
    Ref<Image> icon;

    void Update() override;

    // The term of assets/text that tells of it.
    static std::string_view TermOf(Fault fault);

private:
    std::deque<Fault> waiting;
    Fault told = Fault::DiskFull;
};

}  // namespace frostrow
