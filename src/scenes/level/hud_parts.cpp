/*
 * Assembles the countdown bars of the power-ups and the rows of keys, stars and waves. The three
 * rows start in AddSlots, which lays pictures side by side on a capsule; the caller then hands the
 * slots to a component, or returns them, so that play can change them later. The bars start
 * hidden, the stars start empty, and the wave marker starts at the first fruit.
 */
#include "scenes/level/hud_parts.h"

#include "core/data/star_record.h"
#include "play/level/pickups.h"
#include "play/level/power_ups.h"
#include "scenes/level/board.h"

namespace frostrow {

using namespace Kit;

namespace {

// Of a capsule's height.
constexpr float kSlotPitch = 0.86f;
// Of the same height: what both rounded ends add to the width together.
constexpr float kCapsuleEnds = 0.4f;

template <class Bar>
Object& AddPowerUpBar(Node parent, const std::string& icon, Tone tone, float y) {
    Object& box = AddBox(parent, "PowerUpBar", TopRight(-160, y, 270, 72));
    box.SetActive(false);
    box.Add<Bar>().slider = AddBar(box, At(20, 0, 230, 40), tone);
    AddPicture(box, icon, Left(26, 0, 76, 76));
    return box;
}

// Returns the box that holds the slots, one for each picture.
Object& AddSlots(Node parent, Place place, const std::vector<std::string>& pictures) {
    const int count = static_cast<int>(pictures.size());
    const float pitch = place.size.y * kSlotPitch;
    // The width passed in is replaced. A height of 140 gives a pitch of 120.4, so three slots take
    // 361.2 + 56 = 417.2.
    place.size.x = pitch * static_cast<float>(count) + place.size.y * kCapsuleEnds;
    Image& capsule = AddPicture(parent, "ui/pill", place);
    KeepSceneryClearOf(capsule.Owner());
    Object& row = AddBox(capsule, "Slots");
    for (int i = 0; i < count; ++i)
        AddPicture(row, pictures[i], At(Spread(i, count, pitch), 0, pitch, pitch));
    return row;
}

}  // namespace

PowerUpBars AddPowerUpBars(Node parent) {
    // Keeps their place clear while they are hidden, so that the scenery does not change when one shows.
    Object& place = AddBox(parent, "PowerUpBars");
    KeepSceneryClearOf(place);
    return {AddPowerUpBar<TimeShield>(place, "icon/shield", Tone::Blue, -190),
            AddPowerUpBar<TimeSpeed>(place, "icon/speed", Tone::Gold, -275)};
}

Tundrel::Key& AddKeyRow(Node parent, Place place) {
    // The number of slots is fixed, however many keys the level has.
    Object& row = AddSlots(parent, place, std::vector<std::string>(ColectKey::kMostKeys, "icon/key"));
    auto& keys = row.Add<Tundrel::Key>();
    for (Image* slot : row.GetAll<Image>()) keys.key.emplace_back(slot);
    return keys;
}

StarCountUI& AddStarRow(Node parent, Place place) {
    Object& row =
        AddSlots(parent, place, std::vector<std::string>(StarRecord().stars.size(), "icon/star_empty"));
    auto& stars = row.Add<StarCountUI>();
    for (Object* slot : row.Children()) {
        // The full star is a child laid over the empty one, so switching it on or off is all that
        // a slot needs.
        stars.images.emplace_back(AddPicture(*slot, "icon/star", Fill()).Owner());
        stars.images.back()->SetActive(false);
    }
    return stars;
}

// The level must have at least one wave, because the marker hangs on the first icon.
WaveRow AddWaveRow(Node parent, Place place, const LevelData& level) {
    std::vector<std::string> pictures;
    pictures.reserve(level.waves.size());
    for (const LevelData::Wave& wave : level.waves)
        pictures.push_back("fruit/" + std::string(NameOf(wave.fruit)));
    Object& row = AddSlots(parent, place, pictures);
    const std::vector<Object*> icons = row.Children();

    Object& marker = AddBox(*icons.front(), "Marker", At(0, 0));
    // At a height of 140 the arrow's centre is 92.4 below the icon's, past the capsule's edge at
    // 70.
    Bob(AddPicture(marker, "pad/stick_arrow", At(0, -place.size.y * 0.66f, 48, 48)), 6, 0.5f);
    return {{icons.begin(), icons.end()}, row, marker};
}

}  // namespace frostrow
