/*
 * Builds the lucky box popup with its entry on the home page, and the gift code popup. Each
 * popup's page carries one component, LuckyBoxManager or GiftCodeScripts; the builders hand it the
 * objects it works on and connect the buttons to its methods. Both popups end with a prize layer
 * from the same helper, closed through the component. The home page must be built first, because
 * the lucky box's entry goes into the box it leaves in menu.luckyBox.
 */
#include "meta/home/creative_button.h"
#include "meta/rewards/gift_code_scripts.h"
#include "meta/rewards/lucky_box.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

// A prize in front of its page, switched off.
struct PrizeLayer {
    Object& layer;
    Image& picture;
    Label& amount;
    Button& done;
};

// The picture and the amount start empty, for the caller to hand to its component. The done button
// has no handler yet, so a caller must connect one that closes the layer.
PrizeLayer AddPrizeLayer(Object& page) {
    Object& layer = AddBox(page, "Prize");
    layer.SetActive(false);
    AddShade(layer);
    Object& prize = AddBox(layer, "Leaping", At(0, 0));
    LeapsIn(prize);
    AddRays(prize, At(0, 70, 640, 640));
    AddRibbon(prize, Term{"prize.title"}, At(0, 350, 640, 120), Tone::Gold);
    Image& picture = AddPicture(prize, "", At(0, 90, 300, 300));
    Bob(picture);
    Label& amount = AddText(prize, "", At(0, -130, 700, 130), Outlined(110));
    Button& done = AnswersEscape(Clicks(AddButton(layer, Term{"prize.done"}, At(0, -310, 400, 120))));
    return {layer, picture, amount, done};
}

void AddLuckyBoxEntry(Menu& menu) {
    // The bar's length is derived from LuckyBoxButton's constants, so a change to the full count
    // or to the width per star resizes it here too.
    constexpr float kBarWidth = LuckyBoxButton::kFullBar * LuckyBoxButton::kWidthPerStar;
    constexpr Place kBox = At(0, 24, 124, 124);

    Button& entry = AddEntry(*menu.luckyBox, "ui/glow", Term{"lucky_box.entry"});
    Clicks(entry).OnClick("UIManager.ShowPage:LuckyBox", entry,
                          [] { UIManager::Instance().ShowPage("LuckyBox"); });
    LuckyBoxButton& line = entry.Owner().Add<LuckyBoxButton>();
    line.box1 = AddPicture(entry, "prize/lucky_box", kBox).Owner();
    line.box2 = AddPicture(entry, "prize/lucky_box_open", kBox).Owner();
    Pulse(*line.box2);

    Image& filling = AddBar(entry, At(8, -94, kBarWidth, 40), Tone::Gold);
    // The scale goes on the bar around the filling, so both shrink together and the height of 40
    // shows as 24. The star beside it is a child of the entry and keeps its size.
    filling.Owner().Parent()->SetScale(0.6f);
    AddPicture(entry, "icon/star", At(-60, -92, 40, 40));
    line.slider = filling;
}

}  // namespace

void AddLuckyBoxPage(Menu& menu) {
    constexpr Place kBox = At(0, 40, 400, 400);
    constexpr Place kButton = Bottom(0, 126, 460, 124);

    AddLuckyBoxEntry(menu);
    const Popup popup = menu.pages.AddPopup("LuckyBox", Term{"lucky_box.title"}, {900, 820},
                                            Pages::Closing::NoButton, Tone::Purple);
    menu.ShowCountersOn("LuckyBox");
    LuckyBoxManager& box = popup.page.Add<LuckyBoxManager>();
    // The popup is made without a close button, so that this one can go through CloseLuckyBox, as
    // the leave button below does too.
    AnswersEscape(AddCloseButton(popup.panel)).Calls<&LuckyBoxManager::CloseLuckyBox>(box);
    AddRays(popup.panel, At(0, 30, 600, 600));
    AddText(popup.panel, Term{"lucky_box.hint"}, Top(0, -130, 760, 60), Prose(36));

    box.closeGift = AddBox(popup.panel, "Closed");
    AddVideoButton(*box.closeGift, Term{"lucky_box.open"}, kButton).Calls<&LuckyBoxManager::ClamClick>(box);
    Object& closed = AddPicture(*box.closeGift, "prize/lucky_box", kBox).Owner();
    // The picture of the closed box is itself a button and calls the same ClamClick as the video
    // button.
    closed.Add<Button>().Calls<&LuckyBoxManager::ClamClick>(box);
    closed.Add<CreativeButton>();
    Pulse(closed);

    box.openGift = AddBox(popup.panel, "Open");
    AddPicture(*box.openGift, "prize/lucky_box_open", kBox);
    AddButton(*box.openGift, Term{"lucky_box.leave"}, kButton).Calls<&LuckyBoxManager::CloseLuckyBox>(box);

    const PrizeLayer prize = AddPrizeLayer(popup.page);
    box.giftLayer = {
        prize.layer, prize.picture, prize.amount, {"prize/coins_2", "icon/shield", "icon/speed"}};
    prize.done.Calls<&LuckyBoxManager::CloseGiftLayer>(box);
}

void AddGiftCodePage(Menu& menu) {
    // Low enough for a toast below it to leave the field and the button free.
    const Popup popup = menu.pages.AddPopup("Gifcode", Term{"gift_code.title"}, {1000, 600},
                                            Pages::Closing::ToPreviousPage, Tone::Gold);
    menu.ShowCountersOn("Gifcode");
    GiftCodeScripts& codes = popup.page.Add<GiftCodeScripts>();
    Bob(AddPicture(popup.panel, "prize/gift_closed", At(0, 120, 200, 200)));
    AddText(popup.panel, Term{"gift_code.hint"}, At(0, -24, 860, 56), Prose(36));
    codes.inputField = AddInput(popup.panel, Term{"gift_code.placeholder"}, At(-160, -150, 560, 116),
                                GiftCodeScripts::kMaxCharacters);
    Button& confirm = Clicks(AddButton(popup.panel, Term{"gift_code.confirm"}, At(285, -150, 290, 116)));
    confirm.Calls<&GiftCodeScripts::ConfirmClick>(codes);
    // Submitting the field presses the confirm button, so both ways run the same ConfirmClick. The
    // check ignores a submission while the button is out of reach.
    codes.inputField->submitted.Connect(confirm, [&confirm] {
        if (confirm.IsReachable()) confirm.Click();
    });

    const PrizeLayer prize = AddPrizeLayer(popup.page);
    codes.panelGift = prize.layer;
    codes.icon = prize.picture;
    codes.textValue = prize.amount;
    codes.iconList = {"prize/coins_1", "prize/coins_2", "icon/speed", "icon/shield"};
    prize.done.Calls<&GiftCodeScripts::CloseGift>(codes);
}

}  // namespace frostrow
