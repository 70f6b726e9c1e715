#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/ports/port.h"

namespace frostrow {

// Turns pictures that arrive at run time into ones that can be drawn by name, like the shipped art.
class PictureDecoder : public Port {
public:
    struct Picture {
        std::string name;
        int width = 0;
        int height = 0;
    };

    // Takes PNG or JPEG. Gives nothing for other data, or for too many bytes or pixels.
    virtual std::optional<Picture> Decode(std::string_view bytes) = 0;
    // Of any picture, from 0 to 1, at a point of its box, which for this runs from -0.5 to 0.5 with y up.
    virtual float OpacityAt(std::string_view picture, Vec2 point) = 0;
};

}  // namespace frostrow
