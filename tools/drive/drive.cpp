/*
 * Runs all devices in lockstep on virtual time, in frames of a hundredth of a second. Every wait
 * comes down to StepFrame, which advances the shared network once and then each device, whichever
 * is selected. Selection only decides whose runtime the static accessors see, so the longer
 * procedures switch devices before each call that is meant for one of them. Step and StepUntil
 * boot new devices first; the functions that call StepFrame directly count on that having
 * happened.
 */
#include "drive/drive.h"

#include "core/data/game_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "netplay/session/network_manager_korvel.h"
#include "scenes/session/session_manager.h"

namespace frostrow {

using namespace WLanKorvel;

namespace {

// 10 ms. The rate has to divide 1000: at 60 the whole-number division would give 16 ms, while the
// network would advance by 16.67, and the two would drift apart.
constexpr std::chrono::milliseconds kFrame(1000 / Drive::kFramesPerSecond);
// Building the draw list costs more than a frame of play, so it is not done for each.
constexpr int kFramesPerPictureCheck = 25;
constexpr int kMaxDevices = 16;
// Scenes with a higher build index come after the splash.
constexpr int kSplashBuildIndex = 1;
// In seconds.
constexpr double kLongestLoad = 30;

std::int64_t FramesIn(double seconds) {
    if (seconds < 0) throw DriveError("time only goes forward");
    // Rounds to the nearest frame: 0.014 s is one frame, and 0.004 s is none.
    return std::llround(seconds * Drive::kFramesPerSecond);
}

void ScrollIntoView(const Button& button) {
    ScrollView* view = button.Owner().GetInParents<ScrollView>();
    // A player cannot scroll a list that is covered, either.
    const PointerTarget* front = view ? PointerTarget::At(Screen::PixelOf(view->Owner())) : nullptr;
    // Scrolls only if the target in front at the view's place belongs to that same view.
    if (front && front->Owner().GetInParents<ScrollView>() == view) view->ScrollTo(button.Owner());
}

bool IsWithinReach(const Button& button) {
    return Rect{{}, Screen::Size()}.Contains(Screen::PixelOf(button.Owner())) && button.IsReachable();
}

// Several buttons may have one name; any that a player could press will do.
const Button& FindTappable(std::string_view name) {
    // Stays so if no running button has the name. Otherwise the error names what stopped the last
    // one tried.
    std::string_view obstacle = "absent";
    for (const Button* button : FindAll<Button>()) {
        if (!button->IsRunning() || std::ranges::count(button->Names(), name) == 0) continue;
        if (!IsWithinReach(*button)) ScrollIntoView(*button);
        // Asked again, because scrolling may have been refused or may not have helped.
        if (!IsWithinReach(*button)) {
            obstacle = "covered";
        } else if (!button->IsInteractable()) {
            obstacle = "not interactable";
        } else {
            return *button;
        }
    }
    throw DriveError(fmt::format("the button {} is {}", name, obstacle));
}

// The home screen's launch, without its wipe.
void HostAlone(const std::string& scene) {
    GameData::CheckPlayMode1Player.Set(true);
    GameData::IsTutorialMenu.Set(true);
    ApplyModePlay(ModePlay::LevelMap);
    NetworkManagerKorvel& session = NetworkManagerKorvel::Instance();
    session.SetMinPlayer(1);
    session.nameMap = scene;
    session.modePlay = ModePlay::LevelMap;
    session.onlineScene = NetworkManagerKorvel::GetIndexByName(scene);
    session.StartHost();
}

}  // namespace

// Selecting device 0 at once means that `selected` and `scope` are set for as long as the drive
// lives.
Drive::Drive(DriveOptions options) : options(std::move(options)) { Select(0); }

Handset& Drive::Select(int number) {
    // On a LAN this drive is a single device, number 0.
    const int devices = options.lan ? 1 : kMaxDevices;
    if (number < 0 || number >= devices) throw DriveError(fmt::format("the last device is {}", devices - 1));
    // A new device is handed the accounts of the one selected before it; the very first has none
    // to take over.
    const auto accounts = selected ? selected->Services().Accounts() : nullptr;
    // For a known number nothing is built and the arguments go unused. A map does not move its
    // elements, so the pointer survives later additions.
    selected = &handsets.try_emplace(number, number, options, network, accounts).first->second;
    // emplace ends the old scope before it begins the new one.
    scope.emplace(selected->GetRuntime());
    return *selected;
}

void Drive::Step(double seconds) {
    // Counted before booting, so a negative time throws with nothing started. Zero seconds boot
    // the devices and run no frame.
    const std::int64_t frames = FramesIn(seconds);
    BootAll();
    for (std::int64_t done = 0; done < frames; ++done) StepFrame();
}

bool Drive::StepUntil(const std::function<bool()>& condition, double seconds) {
    BootAll();
    // The condition is tested before each frame and once after the last: 0.02 s allow two frames
    // and three tests.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        StepFrame();
    }
    // What has just appeared may fall between two of the regular checks, so it is looked at here.
    if (options.checksPictures) selected->CheckPictures();
    return true;
}

void Drive::Play(const std::string& scene) {
    const auto pastSplash = [] {
        return Scenes::Active().buildIndex > kSplashBuildIndex && !Scenes::IsLoading();
    };
    if (!StepUntil(pastSplash, kLongestLoad)) throw DriveError("the game did not get past its splash");
    // Campaign levels are played through a hosted session, even alone; the two scenes named below
    // are loaded directly.
    const bool hosted = ModeOfScene(scene) == ModePlay::LevelMap;
    if (!hosted && scene != "level_0" && scene != "Maze_Game") {
        throw DriveError(fmt::format("{} cannot be played", scene));
    }

    // What the pause panels do before they leave.
    Time::SetScale(1);
    if (NetworkManagerKorvel* session = NetworkManagerKorvel::Existing()) session->EndSession();
    Scenes::Load(hosted ? "Menu" : scene);
    // The menu gets a frame before the host is started from it.
    StepFrame();
    if (!hosted) return;

    HostAlone(scene);
    StepFrame();
}

void Drive::MeetInRoom(const std::string& hostAddress) {
    // Device 0 comes last so that it is the selected one when the host starts below. Device 1 has
    // to exist, so this cannot work on a LAN drive.
    for (const int number : {1, 0}) {
        Select(number);
        GoHome();
    }
    NetworkManagerKorvel::Instance().StartHost();
    std::optional<Uri> host = Use<Transport>().ServerUri();
    if (!host) throw DriveError("device 0 cannot host");
    // Only the host part changes; the rest of the address stays as the transport gave it.
    host->host = hostAddress;

    Select(1);
    NetworkManagerKorvel::Instance().StartClient(*host);
    // Judged by device 1, which is selected: its own copy of the session has to show a full room.
    // Device 0 steps along meanwhile.
    const auto met = [] {
        const NetworkManagerKorvel* session = NetworkManagerKorvel::Existing();
        return session && session->GetNumberRoomSlots() == kRoomSize;
    };
    if (!StepUntil(met, kLongestLoad)) throw DriveError("device 1 did not get into the room");
    // Long enough for the guest's skin to reach the host and come back.
    Step(0.5);
    Select(0);
}

void Drive::PlayTogether(const std::string& scene, const std::string& hostAddress) {
    MeetInRoom(hostAddress);
    if (ModeOfScene(scene) != ModePlay::LevelMap)
        throw DriveError(fmt::format("{} is no campaign level", scene));

    // What the lobby sets on each device for a campaign level together.
    for (const int number : {1, 0}) {
        Select(number);
        GameData::CheckPlayMode1Player.Set(false);
        ApplyModePlay(ModePlay::LevelMap);
    }
    NetworkManagerKorvel::Instance().NextLevel(scene);
    const auto loaded = [&] { return Scenes::Active().name == scene && !Scenes::IsLoading(); };
    // Both devices advance during either wait, so the second often has little left to do. The
    // limit holds for each wait separately.
    for (const int number : {1, 0}) {
        Select(number);
        if (!StepUntil(loaded, kLongestLoad))
            throw DriveError(fmt::format("device {} did not load {}", number, scene));
    }
}

void Drive::GoHome() {
    const auto pastSplash = [] {
        return Scenes::Active().buildIndex > kSplashBuildIndex && !Scenes::IsLoading();
    };
    if (!StepUntil(pastSplash, kLongestLoad)) throw DriveError("the game did not get past its splash");
    Time::SetScale(1);
    if (NetworkManagerKorvel* session = NetworkManagerKorvel::Existing()) session->EndSession();
    Scenes::Load("Menu");
    const auto atHome = [] { return Scenes::Active().name == "Menu" && !Scenes::IsLoading(); };
    if (!StepUntil(atHome, kLongestLoad)) throw DriveError("the home screen did not load");
    // An earlier HostAlone may have left a minimum of one player and a level as the online scene;
    // a room needs both set back.
    NetworkManagerKorvel::Instance().SetMinPlayer(kRoomSize);
    NetworkManagerKorvel::Instance().onlineScene = NetworkManagerKorvel::GetIndexByName(kRoomScene);
}

// Goes to the selected device's input and waits there until a frame runs.
void Drive::Send(const InputEvent& event) { Input::Push(event); }

void Drive::Tap(std::string_view name) {
    const Vec2 pixel = Screen::PixelOf(FindTappable(name).Owner());
    // Looked at before the press, which may take the present picture away.
    if (options.checksPictures) selected->CheckPictures();
    // Both in one frame, so that a button which is still sliding in cannot slip from under the finger.
    Send(PointerEvent{PointerEvent::Phase::Down, pixel});
    Send(PointerEvent{PointerEvent::Phase::Up, pixel});
    StepFrame();
}

void Drive::Type(const std::string& text) {
    if (!InputField::Focused()) throw DriveError("there is no input field");
    Send(TextEvent{text});
    StepFrame();
}

void Drive::BootAll() {
    for (auto& [number, handset] : handsets) handset.Boot();
}

void Drive::StepFrame() {
    // On a LAN the frames are also tied to a real clock; otherwise nothing here holds them back.
    if (options.lan) realTime.Tick(kFramesPerSecond);
    // Before the devices, so that they all step with the network at the same time.
    network.Advance(1.0 / kFramesPerSecond);
    // The count goes up even with checks off, as it stands left of the &&. With 100 frames to the
    // second, every 25th makes four checks in each second of play.
    const bool checking = ++frame % kFramesPerPictureCheck == 0 && options.checksPictures;
    // The map gives the devices in order of number, so each run steps them in the same order.
    for (auto& [number, handset] : handsets) {
        handset.Step(kFrame);
        if (checking) handset.CheckPictures();
    }
}

}  // namespace frostrow
