#pragma once

#include "engine/ports/stand_in_screens.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace frostrow {

// The card that the local stand-in shows for a full-screen ad. It counts down on unscaled time.
class AdCard final : public Component {
public:
    explicit AdCard(StandInScreens::AdCard request) : request(std::move(request)) {}

    // Its term has the parameter SECONDS.
    Ref<Label> countdown;
    Ref<Image> progress;
    // The first gives way to the second when the countdown ends.
    Ref<Object> waiting;
    Ref<Object> done;

    void Close() const { request.closed(); }

    void OnEnable() override { StartSequence(CountDown()); }

private:
    Sequence CountDown();

    StandInScreens::AdCard request;
};

}  // namespace frostrow
