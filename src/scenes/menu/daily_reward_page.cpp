/*
 * Builds the daily reward popup: a sideways strip with one card for each day, the claim buttons
 * below it, and a full-page view of the won skin. Each card carries a DayOfReward, and the
 * DailyReward on the page collects the cards, the buttons and the result view. As in the card
 * itself, later children lie over earlier ones, so the order of the calls is also the order of the
 * layers.
 */
#include "meta/rewards/daily_reward.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

// The strip's reach is two cells. Three are in view, and their neighbours peep in at the sides.
constexpr float kPitch = AutoScrollDaily::kReach / 2;
constexpr float kPeep = 150;
constexpr float kStripScale = 0.8f;
constexpr Place kCell = At(0, 0, 520, 570);

// Days count from 0, so this is the second card.
constexpr int kFirstSkinDay = 1;
constexpr int kFirstSkin = 5;
constexpr int kLastSkin = 6;

void AddCoins(Object& box, DayOfReward& cell) {
    // One entry for each of the days 0 to 5: day 2 shows coins_2 and day 5 coins_4. A larger day
    // would make at() throw, and the skin day is kept out by AddDay.
    constexpr std::array kHeaps{1, 1, 2, 2, 3, 4};
    const bool withSkin = cell.idDay == kFirstSkinDay;

    // The skin is added before the coins, so that the heap, moved left and made smaller, stands in
    // front of it.
    if (withSkin) AddSkinFigure(box, kFirstSkin, {80, -20}, 1.6f);
    AddPicture(box, fmt::format("prize/coins_{}", kHeaps.at(cell.idDay)),
               withSkin ? At(-110, -30, 230, 230) : At(0, 10, 330, 330));
    cell.textReward = AddText(box, "", Bottom(0, 84, 420, 90), Outlined(76));
}

void AddClaimEffect(Object& box, DayOfReward& cell) {
    cell.effectClaim = AddBox(box, "Claimed", At(0, 0));
    LeapsIn(*cell.effectClaim);
    AddRays(*cell.effectClaim, At(0, 0, 560, 560));
    cell.textRewardEffect = AddText(*cell.effectClaim, "", At(0, 0, 480, 140), Outlined(120));
    cell.textRewardEffect->style.color = Colour("yellow");
}

DayOfReward& AddDay(Object& strip, int day) {
    const bool isSkinDay = day == DayOfReward::kSkinDay;
    Object& box = AddCard(strip, At(Spread(day, DayOfReward::kDays, kPitch), -16, kCell.size.x, kCell.size.y),
                          isSkinDay ? Tone::Purple : Tone::Blue);
    DayOfReward& cell = box.Add<DayOfReward>();
    // Must be set before AddCoins, which chooses the heap by it.
    cell.idDay = day;
    // The negative inset lets the gold card stand out by 8 on each side, as a rim around the day's
    // own card.
    cell.todayLight = AddCard(box, Fill(-8), Tone::Gold);
    AddRays(*cell.todayLight, At(0, 10, 510, 510));
    cell.nameDay = AddText(box, "", Top(0, -70, 420, 76), Ink(60));
    if (isSkinDay) {
        AddSkinFigure(box, kLastSkin, {0, -46}, 1.7f);
        AddText(box, Term{"daily.new_skin"}, Bottom(0, 84, 440, 90), Outlined(64));
    } else {
        AddCoins(box, cell);
    }

    // Added after the contents so as to tint them. The alpha of 0.6 keeps them visible through the
    // green.
    cell.checkImage = AddCard(box, Fill(), Tone::Green);
    cell.checkImage->Get<Image>()->color.a = 0.6f;
    AddTick(*cell.checkImage, {186, 210}, 110);
    Label& today = AddText(AddPicture(box, Toned("ui/button", Tone::Red), Top(0, 14, 260, 76)),
                           Term{"daily.today"}, Inset(24, 4, 24, 14), Outlined(42));
    // The label's parent is the red tag, so tag and text move together.
    cell.selectArrow = today.Owner().Parent();
    Bob(*cell.selectArrow, 8, 0.6f);
    // The skin day gets neither a claim effect nor a coin text, so those fields of its cell are
    // not set here.
    if (!isSkinDay) AddClaimEffect(box, cell);
    return cell;
}

Object& AddSkinResult(Object& page) {
    Object& result = AddBox(page, "BestSkin");
    AddShade(result);
    Object& prize = AddBox(result, "Prize", At(0, 0));
    LeapsIn(prize);
    AddRays(prize, At(0, 60, 760, 760));
    AddSkinFigure(prize, kLastSkin, {0, -30}, 3).Play("win", Loop::Yes);
    AddRibbon(prize, Term{"daily.new_skin"}, At(0, -280, 620, 120), Tone::Gold);
    return result;
}

void AddButtons(Object& panel, DailyReward& reward) {
    constexpr float kRow = 122;

    // This button, the skin claim and the status text share the centre of the row and must not be
    // shown together. The plain claim stands beside it, with a gap of 40.
    reward.btnClaimX2 = AddVideoButton(panel, Term{"prize.double"}, Bottom(0, kRow, 480, 124))
                            .Calls<&DailyReward::ClaimX2>(reward);
    reward.btnClaim =
        AddButton(panel, Term{"prize.claim"}, Bottom(450, kRow, 340, 104)).Calls<&DailyReward::Claim>(reward);
    LeapsIn(*reward.btnClaim);
    // Calls the same method as the plain claim, so Claim is not told which of the two was pressed.
    reward.btnClaimSkin =
        AddButton(panel, Term{"prize.claim"}, Bottom(0, kRow, 480, 124), Tone::Green, "icon/skins")
            .Calls<&DailyReward::Claim>(reward);
    reward.statusText = AddText(panel, "", Bottom(0, kRow, 1400, 80), Ink(46));
}

}  // namespace

void AddDailyRewardPage(Menu& menu) {
    const Popup popup = menu.pages.AddPopup("DailyReward", Term{"daily.title"}, {1690, 860},
                                            Pages::Closing::ToDefaultPage, Tone::Gold);
    menu.ShowCountersOn("DailyReward");
    popup.panel.SetLocalPosition({0, -40});
    menu.controller.daillyRewardPanel = popup.page;
    DailyReward& reward = popup.page.Add<DailyReward>();
    AddText(popup.panel, Term{"daily.hint"}, Top(0, -122, 1500, 50), Prose(36));

    // The peeps are in both the view and the content and cancel out: the strip can travel kDays -
    // 3 pitches.
    ScrollView& strip = AddScroll(popup.panel, At(0, 22, 3 * kPitch + 2 * kPeep, 660), Axis::Horizontal,
                                  DayOfReward::kDays * kPitch + 2 * kPeep);
    // Scales the strip as a whole, so a card 570 high appears 456 high, while the pitch inside
    // stays unscaled.
    strip.Owner().SetScale(kStripScale);
    strip.Owner().Add<AutoScrollDaily>().panelSelect = strip;
    for (int day = 0; day < DayOfReward::kDays; ++day) reward.listDay.at(day) = AddDay(*strip.content, day);
    AddButtons(popup.panel, reward);
    reward.bestSkin = AddSkinResult(popup.page);
}

}  // namespace frostrow
