#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ports/assets.h"
#include "engine/ports/picture_decoder.h"
#include "engine/render/palette.h"
#include "platform/complaint.h"
#include "platform/draw/artwork.h"

namespace frostrow {

// Every picture that a draw list can name: the shipped art, read when first asked for, and those that
// were decoded at run time.
class PictureLibrary final : public PictureDecoder {
public:
    // Throws AssetError when the palette is wrong.
    PictureLibrary(const Assets& assets, Complain complain);

    // Null for a picture that is missing or wrong, of which it complains the first time.
    const Artwork* Find(std::string_view name);

    std::optional<Picture> Decode(std::string_view bytes) override;
    float OpacityAt(std::string_view picture, Vec2 point) override;

private:
    std::unique_ptr<Artwork> Load(std::string_view name) const;

    const Assets& assets;
    Complain complain;
    Palette palette;
    std::map<std::string, std::unique_ptr<Artwork>, std::less<>> pictures;
};

}  // namespace frostrow
