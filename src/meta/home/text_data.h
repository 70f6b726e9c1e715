#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace frostrow {

// Counts from `start` to `end` in ten steps of real time, and half a second later shows `end` in short form.
Sequence CountUp(Ref<Label> text, double start, double end, float stepSeconds);

// Keeps the label on its object showing a stored value.
class TextData final : public Component {
public:
    enum class DataType { Gold, Live, Speed, Shield, Diamond, Level, LevelInGame };

    explicit TextData(DataType dataType) : dataType(dataType) {}

    // "99+" from 100 on.
    static std::string ToPlus(int number);

    void UpdateData();
    void ShowTextEff(int start, int end) { StartSequence(Count(start, end, false)); }
    // Counts from the balance that it saw last to the present one.
    void DiamonHandle();

    void OnEnable() override;

    // Only such a text counts; any other jumps to the end.
    bool isMenuText = false;
    // The count does not wait for the star flight.
    bool firstAdd = false;

private:
    Sequence Count(int start, int end, bool afterStars);

    DataType dataType;
    Ref<Label> textData;
    int oldValueDiamonds = 0;
};

// Swaps the lettering and the icon of the button on its object as that becomes usable or unusable.
class TextBtn final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { button->stateChanged.Disconnect(*this); }

    // While usable, and while not. Without the first, the lettering stays.
    std::optional<TextStyle> fontMaterialA;
    TextStyle fontMaterialB;
    Ref<Image> image;
    std::string iconUnlock;
    std::string iconLock;

private:
    void Dress();

    Ref<Button> button;
};

}  // namespace frostrow
