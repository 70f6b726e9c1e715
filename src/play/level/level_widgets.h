#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"
#include "core/ui/show_stars.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

// Small displays of a local level.
namespace frostrow {

// Keeps a marker on the icon of the wave that is on the board.
class UIFruit final : public Component {
public:
    Ref<Object> checkFruit;
    std::vector<Ref<Object>> listFruitUI;

private:
    void OnEnable() override;
    void Start() override { MarkWave(); }
    void MarkWave();
};

// Shows the stars of the level's victory whenever it appears.
class StartVictory final : public Component {
public:
    std::array<Ref<Object>, 3> stars;

private:
    void OnEnable() override;
};

// The result of a won level, with the offer of its missing stars for a video.
class VictoryPanel final : public Component {
public:
    void GetFullStar();

    Ref<Label> nameLevel;
    Ref<Label> score;
    Ref<Label> numberCoin;
    Ref<ShowStars> showStars;
    Ref<Button> fullStart;
    Ref<Button> continueBtn;

private:
    void OnEnable() override;
};

// A row of stars that are lost one by one, from the last.
class StarLevel final : public SceneSingleton<StarLevel> {
public:
    void FadeStar();

    std::array<Ref<Image>, 3> stars;
    // The index of the last star that still shines.
    int totalStar = 2;
};

}  // namespace frostrow
