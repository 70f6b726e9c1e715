/*
 * Keeps artwork by name in one map, filled in two ways: Find loads shipped art on first request,
 * and Decode files run-time pictures under a name made from their bytes. Entries are never removed
 * or replaced, so a pointer from Find lasts as long as the library.
 */
#include "platform/draw/picture_library.h"

#include <fmt/format.h>

namespace frostrow {

PictureLibrary::PictureLibrary(const Assets& assets, Complain complain)
    : assets(assets), complain(std::move(complain)), palette(assets) {}

const Artwork* PictureLibrary::Find(std::string_view name) {
    auto found = pictures.find(name);
    // A failed load is stored as null, so later calls neither read the file nor complain again.
    if (found == pictures.end()) found = pictures.emplace(name, Load(name)).first;
    return found->second.get();
}

std::optional<PictureDecoder::Picture> PictureLibrary::Decode(std::string_view bytes) {
    std::unique_ptr<Artwork> artwork = BitmapArtwork::From(bytes);
    if (!artwork) return std::nullopt;

    // Named by its content, a picture that is fetched again takes no more room. The one kept may be drawing.
    const Vec2 size = artwork->Size();
    Picture picture{fmt::format("decoded/{:x}", std::hash<std::string_view>()(bytes)), RoundToInt(size.x),
                    RoundToInt(size.y)};
    pictures.try_emplace(picture.name, std::move(artwork));
    return picture;
}

float PictureLibrary::OpacityAt(std::string_view picture, Vec2 point) {
    // Finer than a finger, and quick enough to draw anew for each question.
    constexpr int kSide = 64;
    constexpr int kAlphaShift = 24;

    const Artwork* artwork = Find(picture);
    const Surface pixels = artwork ? artwork->Rasterise(artwork->Size(), {kSide, kSide}) : nullptr;
    if (!pixels) return 0;
    // Points are measured from the picture's centre with y upwards: y = 0.5 gives row 0, while x =
    // 0.5 gives 64, clamped to column 63.
    const auto cell = [](float share) { return std::clamp(static_cast<int>(share * kSide), 0, kSide - 1); };
    return static_cast<float>(RowOf(*pixels, cell(0.5f - point.y))[cell(0.5f + point.x)] >> kAlphaShift) /
           255;
}

std::unique_ptr<Artwork> PictureLibrary::Load(std::string_view name) const {
    // The name tree@red reads art/tree.svg with the variant red.
    const std::size_t at = name.find('@');
    const std::string file = fmt::format("art/{}.svg", name.substr(0, at));
    const std::string_view variant = at == name.npos ? "" : name.substr(at + 1);
    try {
        return std::make_unique<SvgArtwork>(palette.Apply(assets.Read(file), variant, file), file);
    } catch (const AssetError& error) {
        complain(error.what());
        return nullptr;
    }
}

}  // namespace frostrow
