/*
 * Draws the ad card, the banner strip and the profile chooser that LocalScreens offers through
 * StandInScreens. Each call instantiates a lasting canvas from a recipe, which wires its buttons
 * to the AdCard or ProfileDialog component on that canvas. The card and the strip are remembered
 * so that they can be dismissed, and they draw their tips from one shared counter.
 */
#include "scenes/lasting/local_screens.h"

#include "core/data/game_data.h"
#include "core/ui/curtain.h"
#include "core/ui/image_utils.h"
#include "core/utility.h"
#include "engine/net/network_manager.h"
#include "scenes/kit/pages.h"
#include "scenes/lasting/overlays.h"
#include "services/standins/ad_card.h"
#include "services/standins/profile_dialog.h"

namespace frostrow {

using namespace Kit;

namespace {

struct Tip {
    const char* term;
    const char* picture;
};

constexpr std::array<Tip, 8> kTips{{
    {"ad.tip_wall", "icon/ice"},
    {"ad.tip_shield", "icon/shield"},
    {"ad.tip_stars", "icon/star"},
    {"ad.tip_break", "enemy/block_breaker"},
    {"ad.tip_keys", "prize/chest_closed"},
    {"ad.tip_jumper", "enemy/jumper"},
    {"ad.tip_daily", "icon/calendar"},
    {"ad.tip_friends", "icon/friends"},
}};

// The limit for typing a new name; the cards shorten names further, but just for show.
constexpr std::size_t kLongestName = 30;

// Both must hold: with an active client in one-player mode the ad card still gets its Curtain.
bool IsAnotherPlayerWaiting() { return NetworkManager::ClientActive() && !GameData::CheckPlayMode1Player(); }

void FurnishAdCard(Object& canvas, const StandInScreens::AdCard& request, const Tip& tip) {
    const bool rewarded = request.format == AdFormat::Rewarded;
    MakeLastingCanvas(canvas, "Ad", Order::kAd);
    if (!IsAnotherPlayerWaiting()) canvas.Add<Curtain>();
    AdCard& card = canvas.Add<AdCard>(request);

    AddBackdrop(canvas, "backdrop/night");
    Object& panel = AddPanel(canvas, Term{"ad.title"}, {1300, 760}, Tone::Purple);
    PopIn(panel);
    Image& stage = AddPicture(panel, Toned("ui/card", Tone::Purple), At(-380, 60, 380, 380));
    Spin(AddPicture(stage, "ui/rays", Fill(24)), 14);
    Bob(AddPicture(stage, tip.picture, At(0, -6, 240, 240)));
    AddText(panel, Term{tip.term}, At(210, 60, 700, 380), Prose(50, Align::Left));

    // The waiting box and the done button are both centred 130 above the panel's bottom edge, so
    // they fit there one at a time. AdCard is handed both.
    card.waiting = AddBox(panel, "Waiting", Bottom(0, 130, 1100, 130));
    card.countdown =
        AddText(*card.waiting, Term{rewarded ? "ad.reward_in" : "ad.ends_in"}, At(0, 34, 1100, 56), Ink(42));
    card.progress = AddBar(*card.waiting, At(0, -30, 900, 40), Tone::Purple);
    Button& done = AddButton(panel, Term{rewarded ? "ad.collect" : "ad.go_on"}, Bottom(0, 130, 560, 120),
                             Tone::Green, "icon/check");
    card.done = done.Calls<&AdCard::Close>(card).Owner();
    // Goes to the same Close as the done button, so it is for AdCard to tell an early exit from a
    // finished one.
    AnswersEscape(AddCloseButton(panel)).Calls<&AdCard::Close>(card);
    AddText(canvas, Term{"ad.note"}, At(0, -440, 1600, 50), Outlined(32));
}

void FurnishAdStrip(Object& canvas, BannerAnchor anchor, const Tip& tip) {
    constexpr Vec2 kSize{820, 64};
    // In the order of BannerAnchor.
    constexpr std::array<Vec2, 9> kSides{
        {{-1, 1}, {0, 1}, {1, 1}, {0, 0}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    // A value outside the nine anchors throws here instead of reading past the table.
    const Vec2 side = kSides.at(static_cast<std::size_t>(anchor));

    MakeLastingCanvas(canvas, "Banner", Order::kToast);
    // Sets the strip flush with its edge or corner. For the top right, side is {1, 1}: the anchor
    // is {0.5, 0.5} and the centre lies 410 left of that corner and 32 below it.
    Image& strip = AddPicture(canvas, "ui/toast", {-side * kSize / 2, kSize, side / 2});
    AddPicture(strip, tip.picture, Left(44, 0, 52, 52));
    TextStyle style = Outlined(22, Align::Left);
    style.wrap = true;
    AddText(strip, Term{tip.term}, Inset(84, 4, 24, 4), style);
}

void AddProfileCards(Object& panel, ProfileDialog& dialog,
                     const std::vector<StandInScreens::Profile>& profiles) {
    constexpr float kPitch = 236;
    constexpr int kLongestShown = 14;
    const int count = static_cast<int>(profiles.size());
    Image& well = AddPicture(panel, "ui/well", At(0, 20, 1080, 300));
    if (count == 0) {
        AddPicture(well, "icon/person", At(0, 44, 128, 128));
        AddText(well, Term{"profile.none"}, At(0, -74, 960, 70), Prose(36));
        return;
    }

    // The 40 is the margin of Fill(20) on both sides, so the two must change together. The well is
    // 1080 wide, which leaves 1040: four cards need 944 and keep the full width, while five need
    // 1180 and the row scrolls.
    const float length = std::max(well.Owner().Size().x - 40, kPitch * static_cast<float>(count));
    Object& row = *AddScroll(well, Fill(20), Axis::Horizontal, length).content;
    for (int i = 0; const StandInScreens::Profile& profile : profiles) {
        // Spread centres the cards on the row: five stand from -472 to 472, with 16 between
        // neighbours.
        Image& card = AddPicture(row, "ui/card", At(Spread(i++, count, kPitch), 0, 220, 250));
        const auto picture = ImageUtils::CreateSprite(profile.picture);
        // A picture that gives no sprite falls back to the person icon.
        AddPicture(card, picture ? picture->name : "icon/person", At(0, 32, 140, 140));
        AddText(card, ShortenName(profile.name, kLongestShown), At(0, -74, 184, 50), Ink(34));
        // Passes the full name, not the shortened one on the card, so that two names that look
        // alike stay apart.
        Clicks(MakeButton(card)).Calls<&ProfileDialog::Pick>(dialog, profile.name);
    }
}

void FurnishProfileDialog(Object& canvas, const std::vector<StandInScreens::Profile>& profiles,
                          ProfileDialog::Answer answer) {
    MakeLastingCanvas(canvas, "Profiles", Order::kDialog);
    ProfileDialog& dialog = canvas.Add<ProfileDialog>(std::move(answer));
    AddShade(canvas);
    Object& panel = AddPanel(canvas, Term{"profile.title"}, {1240, 820});
    PopIn(panel);
    AddText(panel, Term{"profile.note"}, Top(0, -160, 1080, 100), Prose(34));
    AddProfileCards(panel, dialog, profiles);

    AddText(panel, Term{"profile.new"}, At(-170, -176, 720, 50), Ink(34, Align::Left));
    dialog.nameField = AddInput(panel, Term{"profile.name"}, At(-180, -270, 720, 110), kLongestName);
    dialog.createButton = Clicks(AddButton(panel, Term{"profile.create"}, At(375, -270, 330, 116)))
                              .Calls<&ProfileDialog::Create>(dialog);
    Clicks(AnswersEscape(AddCloseButton(panel))).Calls<&ProfileDialog::Cancel>(dialog);
}

// Does nothing when no screen is up. The screen is switched off first, so that it is out of sight
// however soon Destroy acts, and the reference is cleared before Destroy is called.
void Dismiss(Ref<Object>& screen) {
    if (!screen) return;
    screen->SetActive(false);
    std::exchange(screen, nullptr)->Destroy();
}

}  // namespace

void LocalScreens::ShowAdCard(AdCard request) {
    // At most one card is kept: a new request replaces the one that is up.
    Dismiss(card);
    // Card and strip share the count, so a strip shown after a card gets the next tip. The ninth
    // showing starts again at the first.
    const Tip& tip = kTips[tipsShown++ % kTips.size()];
    // The recipe captures locals by reference, so Instantiate has to run it before returning.
    card = Object::Instantiate([&](Object& canvas) { FurnishAdCard(canvas, request, tip); });
}

void LocalScreens::HideAdCard() { Dismiss(card); }

void LocalScreens::SetAdStrip(bool visible, BannerAnchor anchor) {
    if (!visible) return Dismiss(strip);
    // A strip that is up keeps its place and its tip; another anchor counts only once it has been
    // hidden.
    if (strip) return;
    const Tip& tip = kTips[tipsShown++ % kTips.size()];
    strip = Object::Instantiate([&](Object& canvas) { FurnishAdStrip(canvas, anchor, tip); });
}

void LocalScreens::ChooseProfile(const std::vector<Profile>& profiles,
                                 std::function<void(std::optional<std::string>)> done) {
    // No reference is kept, so nothing in LocalScreens closes this dialog. The recipe takes its
    // own copy of the callback, which the dialog then owns.
    Object::Instantiate([&](Object& canvas) { FurnishProfileDialog(canvas, profiles, done); });
}

}  // namespace frostrow
