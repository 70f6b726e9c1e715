#pragma once

#include <array>
#include <string>

#include "engine/render/image.h"

namespace frostrow {

// The three stars of a level, on its result panel or its prepare popup.
class ShowStars final : public Component {
public:
    // Shows that many as earned: with activeAnimation one after the other, else at once and in silence.
    void Stars(int starlevel);
    // Drops in every star that is not shown yet.
    void GetFullStar();
    void activeStar(Image& star, bool active, bool sound, bool setActive) const;

    std::array<Ref<Image>, 3> stars;
    // The pictures of an earned star and of a missing one.
    std::array<std::string, 2> listStars;
    bool activeAnimation = false;

private:
    Sequence DropInTurn(int count);
    void Drop(Image& star) const;

    SequenceHandle dropping;
};

}  // namespace frostrow
