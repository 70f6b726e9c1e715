/*
 * Builds the lucky wheel: the slots, the panel with the stars and the spin button, and the popup
 * that shows what was won. The slots follow GameConfig::valueWheelSpins, one for each entry and in
 * the same order. WheelManager on the page holds the handles to the slots and the popup and takes
 * the spin and the claims, while SpinManager looks after the stars. The wheel itself stays still;
 * each slot has a light that can be switched.
 */
#include "meta/home/text_data.h"
#include "meta/wheel/wheel_manager.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/prize_popup.h"

namespace frostrow {

using namespace Kit;

namespace {

// The light of a slot is as large as the whole face, so turning it about the centre lays it over
// the right sector.
constexpr float kFaceSize = 800;

// The owls of the skins from 1 on, standing on that height.
SkinShow& AddSkins(Object& box, float y, float scale) {
    SkinShow& show = box.Add<SkinShow>();
    // Skin 0 is left out, so index i in Skins is skin i + 1.
    for (int skin = 1; skin < GameConfig::NumberSkin; ++skin) {
        // Each figure starts hidden, since they all stand on the same spot.
        show.Skins.emplace_back(AddSkinFigure(box, skin, {0, y}, scale).Owner())->SetActive(false);
    }
    return show;
}

WheelItem& AddSlot(Object& wheel, std::size_t index) {
    const auto& slots = GameConfig::valueWheelSpins;
    Object& sector = AddBox(wheel, "Slot", At(0, 0));
    // Shares out the full circle: of eight slots, number 2 is turned by -360 * 2 / 8 = -90
    // degrees. The casts matter, as a negative int times an unsigned index would wrap round to a
    // huge number.
    sector.SetRotation(-360 * static_cast<float>(index) / static_cast<float>(slots.size()));
    WheelItem& slot = sector.Add<WheelItem>();
    slot.onSelect = AddPicture(sector, "prize/wheel_light", At(0, 0, kFaceSize, kFaceSize)).Owner();

    // Prizes stand upright, since it is the light that goes round.
    Object& upright = AddBox(sector, "Prize", At(0, 285));
    // Undoes the turn of the sector, so -90 there becomes 90 here. The box still sits 285 out
    // along the turned direction.
    upright.SetRotation(-sector.Rotation());
    Object& item = AddBox(upright, "Item");
    slot.image = AddPicture(item, "", At(0, 16, 112, 112));
    slot.numberItem = AddText(item, "", At(0, -50, 140, 46), Outlined(38));
    if (slots.at(index).type == ItemType::Skin) {
        slot.skinShow = AddSkins(upright, -22, 0.85f);
        // The plain item goes in last, after the skins, so the show can switch to it as one more
        // choice. Put in front, it would shift the index of every skin.
        slot.skinShow->Skins.emplace_back(item);
    }
    return slot;
}

void AddWheel(WheelManager& manager, Object& body) {
    Object& wheel = AddBox(body, "Wheel", At(-380, 10));
    AddPicture(wheel, "prize/wheel_face", At(0, 0, kFaceSize, kFaceSize));
    for (std::size_t index = 0; index < GameConfig::valueWheelSpins.size(); ++index) {
        // The position in this list is the index of the config entry.
        manager.listWheelItemScrips.emplace_back(AddSlot(wheel, index));
    }
    // Rim and hub come after the slots so that they cover the edges and the middle of the lights.
    AddPicture(wheel, "prize/wheel_rim", At(0, 0, 900, 900));
    AddPicture(wheel, "prize/wheel_hub", At(0, 0, 180, 180));
    manager.listImgItems = {"icon/coin",          "icon/speed",    "icon/shield",   "prize/coins_1",
                            "prize/mystery_skin", "prize/coins_3", "prize/coins_4", "prize/coins_2"};
}

void AddControls(WheelManager& manager, Object& body) {
    Object& panel = AddPicture(body, "ui/panel", At(490, 10, 660, 720)).Owner();
    SpinManager& stars = panel.Add<SpinManager>();
    AddPicture(panel, "icon/star", At(-90, 215, 140, 140));
    stars.numberStar = AddText(panel, "", At(115, 210, 240, 120), Ink(100, Align::Left));
    stars.lineStar = AddBar(panel, At(0, 105, 500, 40), Tone::Gold);
    stars.costText = AddText(panel, Term{"wheel.cost"}, At(0, 40, 540, 60), Prose(36));

    manager.btnSpin = AddButton(panel, Term{"wheel.spin"}, At(0, -85, 500, 150), Tone::Green, "icon/wheel")
                          .Calls<&WheelManager::FreeSpin>(manager);
    TextBtn& look = manager.btnSpin->Owner().Add<TextBtn>();
    // Takes the last image on the button, which has to be the icon and not the background. It
    // relies on AddButton adding the icon after the rest.
    look.image = manager.btnSpin->Owner().GetAll<Image>().back();
    look.iconUnlock = "icon/wheel";
    look.iconLock = "icon/lock";
    AddVideoButton(panel, Term{"wheel.more_stars"}, At(0, -235, 500, 110))
        .Calls<&SpinManager::AdsToStar>(stars);
}

// The overlay covers its parent, so it is given the page and not the body, and is built last to
// lie in front of the wheel and the panel.
void AddResult(WheelManager& manager, Object& page) {
    const Prize prize = AddPrizePopup(page, Term{"wheel.won"});
    BestRewardOpen& popup = prize.popup.Add<BestRewardOpen>();
    manager.Best = popup;
    manager.itemBest = AddBox(prize.stage, "Item");
    manager.ImgItemBest = AddPicture(*manager.itemBest, "", At(0, 30, 260, 260));
    manager.TextBest = AddText(*manager.itemBest, "", At(0, -135, 500, 100), Outlined(84));
    // A skin and an item share the stage, each in a box of its own. Unlike in a slot, the item is
    // not part of this show.
    manager.skinBests = AddSkins(AddBox(prize.stage, "Skin"), -60, 1.9f);

    // The four buttons fill two places: doubling and the skin claim above, plain claim and refusal
    // below. BestRewardOpen gets a handle to each, and at most one in each place should show at a
    // time.
    popup.btnX2Claim =
        prize.AddVideoClaim(Term{"prize.double"}).Calls<&WheelManager::CollectRewardX2>(manager).Owner();
    popup.btnClaim =
        prize.AddVideoClaim(Term{"prize.claim"}).Calls<&WheelManager::CollectRewardSkin>(manager).Owner();
    popup.btnNothanks =
        prize.AddPlainChoice(Term{"prize.claim"}).Calls<&WheelManager::CollectReward>(manager).Owner();
    popup.btnNothanksSkin =
        prize.AddPlainChoice(Term{"prize.decline"}).Calls<&WheelManager::NoThanksSkin>(manager).Owner();
}

}  // namespace

void AddWheelPage(Menu& menu) {
    const Menu::Screen screen = menu.AddScreen("SpinPanel", Term{"wheel.title"});
    menu.ShowCountersOn("SpinPanel");
    WheelManager& manager = screen.page.Add<WheelManager>();
    manager.close = screen.close;
    AddWheel(manager, screen.body);
    AddControls(manager, screen.body);
    AddResult(manager, screen.page);
}

}  // namespace frostrow
