#pragma once

#include <vector>

#include "engine/anim/rig.h"
#include "engine/scene/object.h"

// Components that only show a skin.
namespace frostrow {

// A skin slot of the lucky wheel.
class SkinShow final : public Component {
public:
    // Skin 1 comes first. The last picture is the coin prize.
    std::vector<Ref<Object>> Skins;
    // The skin that is shown; 0 for none.
    int indexSkin = 0;

    void SetData(int idSkin);
    void SetShowItem();
    // Puts the fifth picture in place of the first or the second, once the player owns that skin.
    void SetData1();
};

// A plain carousel, which wraps around at both ends.
class SkinShowInMenu final : public Component {
public:
    std::vector<Ref<Object>> listSkin;

    void NextSkin() { Show(curentSkin + 1); }
    void PreSkin() { Show(curentSkin - 1); }

    void OnEnable() override;

private:
    void Show(int position);

    int curentSkin = 0;
};

// Dresses the hero of a local level in the skin that the player wears.
class SkinsUI final : public Component {
public:
    explicit SkinsUI(Rig& player) : player(player) {}

    void Start() override;

private:
    Ref<Rig> player;
};

}  // namespace frostrow
