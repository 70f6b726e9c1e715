/*
 * Lays out a popup with a grid of chests on one side and a host, the keys and a leave button on
 * the other. One BestRewardUI on the page ties the side together: the helpers store in its fields
 * the widgets it has to reach, and point the buttons at its methods. Each chest has an OpenGift of
 * its own instead, which holds its closed look, its open look and its prize.
 */
#include "scenes/level/chest_page.h"

#include "meta/rewards/best_reward_ui.h"
#include "meta/rewards/open_gift.h"
#include "meta/skins/wardrobe.h"
#include "scenes/kit/prizes.h"

namespace frostrow {

using namespace Kit;

namespace {

constexpr int kSide = 3;
constexpr int kKeyIcons = 3;
constexpr float kChestScale = 0.82f;

void AddChest(Object& panel, int index) {
    // Chests fill a row before the next one starts: index 5 gives column 5 % 3 = 2 and row 5 / 3 =
    // 1.
    Object& box = AddCard(panel, At(290 + Spread(index % kSide, kSide, 270),
                                    -28 - Spread(index / kSide, kSide, 250), 254, 236));
    OpenGift& chest = box.Add<OpenGift>();
    chest.skelectionAnimation = AddRig(box, "chest", "idle", At(0, 6, 300, 280), kChestScale);
    chest.imageOpen = AddCard(box, Fill(), Tone::Gold);
    AddPicture(*chest.imageOpen, "prize/chest_open", At(0, -14, 190, 190));

    Object& effect = AddBox(box, "Prize", At(0, 20));
    // The prize is built whole but switched off, so none of its parts show until it is activated
    // through effectColect.
    effect.SetActive(false);
    LeapsIn(effect);
    AddRays(effect, At(0, 20, 250, 250));
    Image& picture = AddPicture(effect, "", At(0, 26, 110, 110));
    Bob(picture, 8);
    Label& amount = AddText(effect, "", At(0, -78, 220, 64), Outlined(54));
    chest.effectColect = {effect, picture, amount, {"icon/coin", "icon/shield", "icon/speed"}};
    Numbered(MakeButton(*chest.skelectionAnimation).Calls<&OpenGift::GiftClick>(chest), index);
}

void AddHost(Object& side, BestRewardUI& room) {
    AddSkinFigure(side, Wardrobe::Worn(), {0, 10}, 1.5f).Play("idle_xuong2", Loop::Yes);
    Image& bubble = AddPicture(side, "ui/bubble", At(0, 280, 520, 150));
    AddPicture(bubble, "ui/bubble_tail", Bottom(110, -6, 56, 40));
    AddText(bubble, Term{"chests.greeting"}, Inset(34, 18, 34, 26), Prose(36));
    bubble.Owner().Add<Button>().Calls<&BestRewardUI::ReceiveClick>(room);
    // The panel is the very object that carries the button, so switching it off takes away the
    // greeting and the click together.
    room.bestPanel = bubble.Owner();
}

void AddKeys(Object& side, BestRewardUI& room) {
    constexpr Place kKeys = At(0, -170, 460, 130);

    room.keyFrame = AddPicture(side, "ui/well", kKeys).Owner();
    for (int index = 0; index < kKeyIcons; ++index) {
        room.key.emplace_back(
            AddPicture(*room.keyFrame, "icon/key", At(Spread(index, kKeyIcons, 130), -2, 100, 100)).Owner());
    }
    // Has the same place as the key well, so the two lie exactly over each other if both are
    // active.
    room.getKeyBtn = AddVideoButton(side, Term{"chests.more_keys"}, kKeys).Calls<&BestRewardUI::GetKey>(room);
    LeapsIn(*room.getKeyBtn);
}

}  // namespace

void AddChestPage(Pages& pages) {
    const Popup popup =
        pages.AddPopup("BestReward", Term{"chests.title"}, {1520, 930}, Pages::Closing::NoButton, Tone::Gold);
    popup.panel.SetLocalPosition({0, -16});
    BestRewardUI& room = popup.page.Add<BestRewardUI>();
    for (int index = 0; index < kSide * kSide; ++index) AddChest(popup.panel, index);

    Object& side = AddBox(popup.panel, "Side", At(-410, -10));
    AddHost(side, room);
    AddKeys(side, room);
    AnswersEscape(AddButton(side, Term{"chests.leave"}, At(0, -326, 460, 116)))
        .Calls<&BestRewardUI::NoThankClick>(room);
}

}  // namespace frostrow
