/*
 * Gives the button a hit shape that looks up the picture's opacity at the pressed point, so
 * presses count from an opacity of 0.1 up.
 */
#include "meta/home/creative_button.h"

#include "engine/ports/picture_decoder.h"
#include "engine/render/image.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"

namespace frostrow {

void CreativeButton::Start() {
    constexpr float kLeastOpacity = 0.1f;

    Owner().Get<Button>()->hitShape = [&image = *Owner().Get<Image>()](Vec2 point) {
        return Use<PictureDecoder>().OpacityAt(image.picture, point) >= kLeastOpacity;
    };
}

}  // namespace frostrow
