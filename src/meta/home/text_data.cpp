/*
 * Writes stored figures into labels, at once or by counting, and dresses buttons by whether they
 * can be used. UpdateData redraws on events, while DiamonHandle starts a count from the balance
 * last seen. Count may first wait for the star flight, then leaves the steps to CountUp, which
 * ShowCoinsCollected uses for its counter too.
 */
#include "meta/home/text_data.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/formats.h"
#include "meta/home/star_fly.h"
#include "play/level/after_level.h"

namespace frostrow {
namespace {

constexpr int kCountSteps = 10;
constexpr float kCountRestSeconds = 0.5f;
constexpr float kPlainStepSeconds = 0.05f;
constexpr float kAfterStarsStepSeconds = 0.1f;
constexpr float kAfterStarsDelay = 1.5f;
constexpr int kHomeScenePosition = 2;

std::string Short(double value) { return ToKMB(static_cast<float>(value)); }

}  // namespace

Sequence CountUp(Ref<Label> text, double start, double end, float stepSeconds) {
    // Steps 0 to 10 write eleven texts: from 100 to 150 they read 100, 105, 110 and so on to 150.
    // With equal ends the loop is skipped and the short form follows after the rest.
    for (int step = 0; step <= kCountSteps && start != end; ++step) {
        // Fractions round up: from 0 to 25, the first step's 2.5 shows as 3. The last step hits
        // the end exactly.
        text->SetText(std::to_string(std::llround(std::ceil(start + (end - start) * step / kCountSteps))));
        co_await UnscaledSeconds(stepSeconds);
    }
    co_await Seconds(kCountRestSeconds);
    text->SetText(Short(end));
}

std::string TextData::ToPlus(int number) { return number > 99 ? "99+" : std::to_string(number); }

void TextData::OnEnable() {
    // Needed before the call of UpdateData below, which writes through it.
    textData = Owner().Get<Label>();
    Listen(*this, EventID::UpdateData, &TextData::UpdateData);
    // A login or a logout replaces the items and the level as well.
    Listen(*this, EventID::SetDiamond, &TextData::UpdateData);
    UpdateData();
}

void TextData::UpdateData() {
    switch (dataType) {
        case DataType::Speed: return textData->SetText(Short(GameData::Speed()));
        case DataType::Shield: return textData->SetText(Short(GameData::Shield()));
        case DataType::Diamond:
            // On the home screen the wallet effect owns the coin counter.
            if (Scenes::Active().buildIndex != kHomeScenePosition)
                textData->SetText(Short(GameData::Diamond()));
            return;
        // The number is padded to two digits, so level 7 reads "07" after the space.
        case DataType::Level:
        case DataType::LevelInGame:
            return textData->SetTerm("level_map.level", fmt::format(" {:02}", GameData::LevelUnlock()));
        // These two kinds leave the label's text untouched.
        case DataType::Gold:
        case DataType::Live: return;
    }
}

void TextData::DiamonHandle() {
    // Returning before the exchange keeps the old balance, so the next count covers what was
    // missed while hidden.
    if (!Owner().IsActiveInHierarchy()) return;
    // With 200 seen last and 260 stored now, the count runs from 200 to 260, and 260 is remembered
    // for the next one.
    const int start = std::exchange(oldValueDiamonds, GameData::Diamond());
    StartSequence(Count(start, oldValueDiamonds, AfterLevel::coinColleted() > 0 && !firstAdd));
}

Sequence TextData::Count(int start, int end, bool afterStars) {
    if (!isMenuText) co_return textData->SetText(Short(end));
    if (afterStars) {
        // StarFly raises this after it has handed over the coins.
        co_await Until([] { return StarFly::Instance().isStarDone; });
        co_await Seconds(kAfterStarsDelay);
    }
    co_await CountUp(textData, start, end, afterStars ? kAfterStarsStepSeconds : kPlainStepSeconds);
}

void TextBtn::OnEnable() {
    button = Owner().Get<Button>();
    button->stateChanged.Connect(*this, [this] { Dress(); });
    // The signal tells of changes, so the present state has to be dressed here.
    Dress();
}

void TextBtn::Dress() {
    const bool usable = button->IsInteractable();
    // Only the first label is restyled; with fontMaterialA set, there must be one.
    if (fontMaterialA) Owner().GetAll<Label>().at(0)->style = usable ? *fontMaterialA : fontMaterialB;
    if (image) image->picture = usable ? iconUnlock : iconLock;
}

}  // namespace frostrow
