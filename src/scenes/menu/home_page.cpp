/*
 * Builds the home page from back to front: backdrop, title, stage, top bar, side columns, mode row
 * and at last the play button, since later siblings lie in front of earlier ones. Most buttons
 * call a method of the shared UIMenuController, while play and skip go to a PlayLevelNow on the
 * always active canvas. Objects needed later are stored in the controller, in PlayLevelNow or in
 * Menu. Builders of other pages rely on some of them, such as luckyBox and mazeButton, so this
 * page has to be built before those.
 */
#include "meta/levelmap/play_level_now.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

using Controller = UIMenuController;

// The top of the backdrop's mound, as a share of the screen's height.
constexpr float kMoundHeight = -0.18f;

constexpr float kColumnInset = 120;
constexpr float kEntrySize = 160;
constexpr int kEntriesInColumn = 4;
constexpr float kRowHeight = 138;
constexpr Place kPlayPlace = Bottom(0, kRowHeight, 520, 150);

enum class Side { Left = -1, Right = 1 };

// The anchor goes half the screen out to the side and the position comes back in by kColumnInset.
// Left is -1, which gives the anchor -0.5 and the offset +120; Right gives 0.5 and -120. The
// enum's values serve as these signs and must stay -1 and 1. The spread is subtracted, so higher
// rows lie lower.
Object& AddColumnBox(Menu& menu, Side side, int row) {
    const auto way = static_cast<float>(side);
    return AddBox(menu.home, "Slot",
                  {.position = {-way * kColumnInset, 42 - Spread(row, kEntriesInColumn, 180)},
                   .size = {kEntrySize, kEntrySize},
                   .anchor = {way / 2, 0}});
}

// What the game gives away.
void AddLeftColumn(Menu& menu) {
    Controller& controller = menu.controller;
    Button& daily = AddEntry(AddColumnBox(menu, Side::Left, 0), "icon/calendar", Term{"home.daily"});
    daily.Calls<&Controller::DailyRewardClick>(controller);
    controller.RedDotDaily = AddRedDot(daily);

    // These two boxes stay empty here. AddLuckyBoxEntry dereferences menu.luckyBox, so it must be
    // set by then.
    menu.onlineGift = AddColumnBox(menu, Side::Left, 2);
    menu.luckyBox = AddColumnBox(menu, Side::Left, 3);

    // After its neighbours, so that its hint lies in front of them.
    Object& wheel = AddColumnBox(menu, Side::Left, 1);
    // Added before the entry, so that the rays shine from behind it.
    controller.effectSpin = AddRays(wheel, At(0, 12, 290, 290));
    AddEntry(wheel, "icon/wheel", Term{"home.wheel"}).Calls<&Controller::LuckyBoxClick>(controller);
    controller.spinHandTut = AddHint(wheel, {45, 10});
    controller.spinHandTut->SetActive(false);
}

// What the player collects.
void AddRightColumn(Menu& menu) {
    Controller& controller = menu.controller;
    // The return type is spelled out because a plain auto would return a copy of the button
    // instead of the one on the page.
    const auto add = [&menu](int row, const char* icon, const char* term) -> Button& {
        return AddEntry(AddColumnBox(menu, Side::Right, row), icon, Term{term});
    };
    add(0, "icon/shop", "home.shop").Calls<&Controller::ShopClick>(controller);
    controller.redDotSkin =
        AddRedDot(add(1, "icon/skins", "home.skins").Calls<&Controller::SkinClick>(controller));
    menu.achievementsDot =
        AddRedDot(add(2, "icon/mission", "home.missions").Calls<&Controller::ArchievementClick>(controller));
    add(3, "icon/gallery", "home.gallery").Calls<&Controller::MainArchievementClick>(controller);
}

void AddTopBar(Menu& menu) {
    Controller& controller = menu.controller;
    menu.counterPlace = AddBox(menu.home, "Counters");

    Label& stars = AddCounter(menu.home, "icon/star", TopRight(-440, -70, 250, 64));
    controller.luckyBoxProgress = stars;
    menu.starLine = stars.Owner().Parent();
    AddIconButton(menu.home, "icon/rate", TopRight(-230, -72, 96, 96)).Calls<&Controller::Rate>(controller);
    AddIconButton(menu.home, "icon/settings", TopRight(-kColumnInset, -72, 96, 96))
        .Calls<&Controller::SettingClick>(controller);
}

// The button's own caption is left empty. Icon and text go on the face, which is reached as the
// parent of the label's object, so this depends on how AddButton nests its label.
Button& AddModeButton(Menu& menu, float x, const char* icon, const char* term) {
    Button& button = AddButton(menu.home, "", Bottom(x, kRowHeight - 10, 210, 130), Tone::Blue);
    Object& face = *LabelOf(button).Owner().Parent();
    AddPicture(face, icon, At(0, 42, 104, 104));
    AddText(face, Term{term}, At(0, -28, 184, 44), Outlined(32));
    return button;
}

void AddModeRow(Menu& menu) {
    // The play button is 520 wide and reaches 260 to each side. A mode button is 210 wide, so the
    // inner ones span 300 to 510 and the outer ones 534 to 744, which leaves gaps of 40 and 24.
    constexpr float kInner = 405;
    constexpr float kOuter = 639;
    Controller& controller = menu.controller;
    // Gets no handler here; AddMazePage connects it.
    menu.mazeButton = AddModeButton(menu, -kOuter, "icon/maze", "home.maze");
    AddModeButton(menu, -kInner, "icon/map", "home.levels").Calls<&Controller::PlayLevelClick>(controller);
    AddModeButton(menu, kInner, "icon/friends", "home.two_players").Calls<&Controller::PVPClick>(controller);
    AddModeButton(menu, kOuter, "icon/podium", "home.ranking")
        .Calls<&Controller::LeaderBoardClick>(controller);
}

void AddMultipliedReward(Menu& menu) {
    Controller& controller = menu.controller;
    Button& offer = AddButton(menu.home, "", kPlayPlace, Tone::Purple);
    offer.Calls<&Controller::X2Reward>(controller);
    Object& face = *LabelOf(offer).Owner().Parent();
    AddPicture(face, "icon/video", Left(88, 0, 96, 96));
    controller.multiplierText = AddText(face, "", At(52, 20, 340, 56), Outlined(46));
    AddPicture(face, "icon/coin", At(-52, -32, 46, 46));
    controller.extraCoinsText = AddText(face, "", At(100, -32, 240, 46), Outlined(38, Align::Left));
    controller.extraCoinsText->style.color = Colour("yellow");
    controller.X2RewardBtn = offer.Owner();
}

// Play, and the two offers that take its place after a level.
void AddPlayButtons(Menu& menu) {
    Controller& controller = menu.controller;
    PlayLevelNow& play = menu.canvas.Add<PlayLevelNow>();
    // The veil comes after the columns and the mode row and before the play button, so it dims the
    // former and leaves the latter bright.
    play.levelHandTutBG = AddBox(menu.home, "Veil").Add<Image>("", Colour("navy").WithAlpha(0.35f)).Owner();

    controller.PlayGameBtn = AddButton(menu.home, Term{"home.play"}, kPlayPlace, Tone::Green, "icon/play")
                                 .Calls<&PlayLevelNow::LevelClick>(play);
    LabelOf(*controller.PlayGameBtn).style = Outlined(76);
    Pulse(*controller.PlayGameBtn, 1.03f, 0.8f);
    controller.SkipBtn = AddVideoButton(menu.home, Term{"home.skip"}, kPlayPlace)
                             .Calls<&PlayLevelNow::SkipLevel>(play)
                             .Owner();
    AddMultipliedReward(menu);

    Label& onward = AddText(menu.home, Term{"home.tap_to_continue"}, Bottom(0, 34, 520, 64), Outlined(38));
    MakeButton(onward).Calls<&Controller::SetNext>(controller);
    controller.NothanksBtn = onward.Owner();
    // Skip and the multiplied reward share kPlayPlace with the play button, so they start switched
    // off, as does the line to tap on.
    for (const Ref<Object>& later : {controller.SkipBtn, controller.X2RewardBtn, controller.NothanksBtn}) {
        later->SetActive(false);
    }

    // The play button's top edge is at 138 + 75 = 213, and this tab, 56 high around 238, starts at
    // 210, so it overlaps the button by 3.
    Image& tab = AddPicture(menu.home, "ui/pill", Bottom(0, kRowHeight + 100, 280, 56));
    controller.levelText = AddText(tab, Term{"LEVEL"}, Inset(34, 4, 34, 4), Outlined(34));
    controller.levelWonMark = AddTick(tab, {140, 0}, 60);
    controller.levelWonMark->SetActive(false);
    // The hint gets a box of its own at the button's place. As a child of the button it would
    // pulse along with it.
    play.levelHandTut = AddHint(AddBox(menu.home, "Play", kPlayPlace), {180, 20});
}

}  // namespace

void AddHomePage(Menu& menu) {
    AddBackdrop(menu.home, "backdrop/home");
    Bob(AddPicture(menu.home, "ui/title", {.position = {0, -50}, .size = {810, 234}, .anchor = {0, 0.28f}}),
        8, 2);
    // Anchors run from -0.5 to 0.5 around the middle, so on a screen 1080 high the stage stands
    // about 194 below it.
    menu.stage = AddBox(menu.home, "Stage", {.anchor = {0, kMoundHeight}});
    // The right column reaches 120 + 80 = 200 in from the edge. These boxes span 235 to 385, which
    // keeps them clear of it by 35.
    menu.promotions = {AddBox(menu.home, "Promotion", Right(-310, 130, 150, 150)),
                       AddBox(menu.home, "Promotion", Right(-310, -50, 150, 150))};

    AddTopBar(menu);
    AddLeftColumn(menu);
    AddRightColumn(menu);
    AddModeRow(menu);
    AddPlayButtons(menu);
}

}  // namespace frostrow
