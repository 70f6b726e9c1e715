/*
 * Eases the object from 1.05 to its normal size over 0.4 seconds of unscaled time.
 */
#include "meta/home/ui_efect.h"

#include "engine/scene/tween.h"

namespace frostrow {
namespace {

constexpr float kFirstScale = 1.05f;
constexpr float kSeconds = 0.4f;

// The halves meet at t = 0.5, where InBack ends at 1 and OutBack starts at 0: (1 + 0) / 2 = 0.5.
float InOutBack(float t) { return (Eased(Ease::InBack, 2 * t) + Eased(Ease::OutBack, 2 * t - 1)) / 2; }

}  // namespace

void UIEfect::OnEnable() {
    Owner().SetScale(kFirstScale);
    Tween::Progress(Owner(), kSeconds,
                    [&object = Owner()](float t) { object.SetScale(Lerp(kFirstScale, 1.0f, InOutBack(t))); })
        .With(Ease::Linear)
        .Unscaled();
}

}  // namespace frostrow
