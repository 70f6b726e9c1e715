#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/ports/assets.h"

namespace frostrow {

// The named colours of art/palette.toml, and its variants that replace some of them.
class Palette final {
public:
    // Throws AssetError.
    explicit Palette(const Assets& assets);

    // Replaces every var(--name) in the text of `file`. The variant may be empty. Throws AssetError
    // for a name or a variant that the palette lacks.
    std::string Apply(std::string_view text, std::string_view variant, std::string_view file) const;
    // A colour of the plain palette. Throws AssetError for a name that it lacks.
    Color Named(std::string_view name) const;

private:
    using Colors = std::map<std::string, std::string, std::less<>>;

    // Each is complete; the plain palette goes by the empty name.
    std::map<std::string, Colors, std::less<>> variants;
};

}  // namespace frostrow
