/*
 * Builds the level map: a wide strip of chapter pictures that scrolls sideways, a dotted path over
 * it and a button for each level on that path. PathAt places both the dots and the buttons, so
 * they stay aligned when the curve changes. All buttons share one popup for preparing a level,
 * which is therefore built before them. AutoScrollSelec gets the scroll view, the buttons in level
 * order and a marker.
 */
#include <numbers>

#include "core/data/campaign.h"
#include "meta/home/text_data.h"
#include "meta/levelmap/select_panel.h"
#include "play/rules/level_data.h"
#include "scenes/menu/level_button.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

constexpr Vec2 kChapterSize{1920, 1440};
constexpr int kChapters = static_cast<int>(kThemeNames.size());
constexpr int kLevelsInChapter = kLastLevel / kChapters;
constexpr float kMapLength = kChapterSize.x * kChapters;

// A point of the path, which runs in two waves through each chapter. Whole numbers are the levels.
Vec2 PathAt(float level) {
    constexpr float kSwing = 215;
    // Level 1 lies 200 from the map's left edge, and the last level at 200 + kMapLength - 330,
    // which is 130 before the right edge.
    constexpr float kStep = (kMapLength - 330) / (kLastLevel - 1);
    const float along = level - 1;
    // The map's origin is its middle, hence the half length taken off. The cosine turns twice in
    // kLevelsInChapter levels: level 1 is at the bottom with y = -20 - 215 = -235, and a quarter
    // of a chapter later the path peaks at -20 + 215 = 195.
    return {200 + along * kStep - kMapLength / 2,
            -20 - kSwing * std::cos(along * 4 * std::numbers::pi_v<float> / kLevelsInChapter)};
}

void AddLand(Object& map) {
    // Neighbours overlap a little, against seams.
    for (int chapter = 0; const std::string_view theme : kThemeNames) {
        // Centres are 1920 apart and pictures 1924 wide, so neighbours share 4. The index moves on
        // inside this call and must be used just once per round.
        AddPicture(
            map, fmt::format("map/{}", theme),
            At(Spread(chapter++, kChapters, kChapterSize.x), 0, kChapterSize.x + 4, kChapterSize.y + 3));
    }

    // Equal steps in level are not equal distances on the curve, so the path is sampled at 50
    // points per level and a dot is set once the last one is at least 44 away. Sampling starts at
    // level 1, which gets no dot itself, and stops short of the last level.
    constexpr float kDotGap = 44;
    constexpr int kSamplesPerLevel = 50;
    Vec2 last = PathAt(1);
    for (int sample = kSamplesPerLevel; sample < kLastLevel * kSamplesPerLevel; ++sample) {
        const Vec2 point = PathAt(static_cast<float>(sample) / kSamplesPerLevel);
        if (Distance(point, last) < kDotGap) continue;
        AddPicture(map, "map/path_dot", At(point.x, point.y, 36, 36));
        last = point;
    }
}

// Adds a card with the item's stock and a video button that asks the popup for one more. Returns
// the rays behind the icon, which the popup keeps as that item's effect.
Object& AddItemOffer(SelectPanel& popup, Object& panel, float x, const char* item, const char* icon,
                     TextData::DataType stock) {
    Image& card = AddPicture(panel, "ui/card", At(x, -15, 420, 190));
    Object& glow = AddRays(card, At(-125, 0, 220, 220));
    AddPicture(card, icon, At(-135, 0, 110, 110));
    AddText(card, "", At(-40, 0, 80, 60), Ink(48)).Owner().Add<TextData>(stock);
    AddVideoButton(card, "+1", At(100, 0, 180, 104)).Calls<&SelectPanel::AdClick>(popup, item);
    return glow;
}

void AddStars(SelectPanel& popup, Object& panel) {
    ShowStars& stars = panel.Add<ShowStars>();
    // The loop variable is a reference, so the assignment below fills the component's own array.
    // Each full star covers an empty one, and the middle place is the larger, 160 against 132.
    for (int index = 0; Ref<Image> & star : stars.stars) {
        const float size = index == 1 ? 160 : 132;
        Image& place = AddPicture(panel, "icon/star_empty", At(Spread(index++, 3, 166), 185, size, size));
        star = AddPicture(place, "icon/star", Fill());
    }
    stars.listStars = {"icon/star", "icon/star_empty"};
    popup.showStars = stars;
}

Object& AddPreparePopup(Object& page) {
    const auto [overlay, panel] = AddOverlay(page, Term{"LEVEL"}, {1020, 720});
    SelectPanel& popup = overlay.Add<SelectPanel>();
    popup.levelName = LabelOf(panel);
    popup.close = Clicks(AnswersEscape(AddCloseButton(panel))).Calls<&SelectPanel::DeActive>(popup).Owner();

    AddStars(popup, panel);
    popup.effectShield =
        AddItemOffer(popup, panel, -225, "Shield", "icon/shield", TextData::DataType::Shield);
    popup.effectSpeed = AddItemOffer(popup, panel, 225, "Speed", "icon/speed", TextData::DataType::Speed);
    AddButton(panel, Term{"level_map.with_friend"}, At(-225, -220, 420, 130), Tone::Blue, "icon/friends")
        .Calls<&SelectPanel::PlayWithFriend>(popup);
    AddButton(panel, Term{"home.play"}, At(225, -220, 420, 130), Tone::Green, "icon/play")
        .Calls<&SelectPanel::PlayClick>(popup);
    // The play button spans 15 to 435 across, so the hand taps near its right end and leaves the
    // caption readable.
    popup.handTutorial = AddHint(panel, {380, -220});
    return popup.Owner();
}

}  // namespace

void AddLevelMapPage(Menu& menu) {
    Object& page = menu.pages.Add("PlayLevel");
    ScrollView& view = AddScroll(page, Fill(), Axis::Horizontal, kMapLength);
    Object& map = *view.content;
    // The land and its dots come first, so the level buttons added later lie in front.
    AddLand(map);

    // Belongs to the page and not to the map, so it stays put while the map scrolls.
    AddRibbon(page, "", Top(0, -80, 500, 120)).Owner().Add<TextData>(TextData::DataType::Level);
    menu.AddWayHome(page);
    Object& popup = AddPreparePopup(page);

    AutoScrollSelec& start = page.Add<AutoScrollSelec>();
    start.panelSelect = view;
    for (int level = 1; level <= kLastLevel; ++level) {
        SelectLevel& button = AddLevelButton(map, level, PathAt(static_cast<float>(level)));
        button.levelSelectPanel = popup;
        // Levels count from 1 but this list from 0, so level 5 is at index 4.
        start.levels.emplace_back(button.Owner());
    }
    // Added after the buttons to lie in front of them. The pointer bobs inside the marker, so the
    // marker can be moved without disturbing that motion.
    start.marker = AddBox(map, "Marker", At(0, 0));
    Bob(AddPicture(*start.marker, "prize/wheel_pointer", At(0, 112, 72, 96)), 18, 0.5f);
}

}  // namespace frostrow
