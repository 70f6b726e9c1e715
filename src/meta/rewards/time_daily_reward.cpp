/*
 * Counts down the day's online time, one step after another, and keeps the step and the seconds
 * left in GameData so that they outlast the scene. SetDefault restores that state, Update runs the
 * countdown, EndCountdown leaves a gift waiting, and CollectGift begins the next step. The home
 * widget hands over its label through the TimeTextOnline event, and the timer then writes to it.
 */
#include "meta/rewards/time_daily_reward.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/ui_manager.h"
#include "engine/ports/device.h"
#include "engine/ports/store.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

// What GameData::TimeDayStep holds beyond the steps' own numbers.
constexpr int kLastCountdownEnded = 10;
// Must stay above kLastCountdownEnded, as SetDefault and the widget tell the two apart by that
// comparison.
constexpr int kAllTaken = 100;

constexpr std::array<float, TimeDailyReward::kSteps> timeStepMinutes{5, 10, 10};
constexpr int kSecondsPerMinute = 60;
// The sum of the three countdowns: (5 + 10 + 10) * 60.
constexpr int kOnlineSeconds = 1500;

bool IsNewDay() {
    // A first run has no LastDay and counts as a new day. A clock set back to an earlier day does
    // not.
    return !Use<Store>().Has("LastDay") || DayOf(Use<Device>().Now()) > DayOf(GameData::LastDay());
}

}  // namespace

float TimeDailyReward::SecondsOf(int step) { return timeStepMinutes.at(step) * kSecondsPerMinute; }

std::string TimeDailyReward::FormatTime(float seconds) {
    // The fraction is dropped: 299.6 seconds become 299, shown as 04:59.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

// In step 0 with 100 seconds left, this is 100 + 600 + 600 = 1300.
float TimeDailyReward::SecondsLeftToday() const {
    float seconds = timeRemaining;
    for (int step = currentStep + 1; step < kSteps; ++step) seconds += SecondsOf(step);
    return seconds;
}

void TimeDailyReward::OnEnable() {
    SetDefault();
    Listen(*this, EventID::TimeTextOnline,
           [this](const Event& event) { TakeTextObject(event.Param<Ref<Label>>()); });
}

void TimeDailyReward::SetDefault() {
    const int stored = GameData::TimeDayStep();
    if (IsNewDay()) {
        GameData::CompleteDailyMission.Set(false);
        BeginStep(0);
    } else if (stored >= kSteps) {
        // A stored 10 restores step 2 with the timer stopped, so its gift still waits; 100
        // restores kSteps, with nothing left to take.
        currentStep = stored > kLastCountdownEnded ? kSteps : kSteps - 1;
    } else if (stored >= 0 && Use<Store>().Has(GameData::TimeDayValue.key)) {
        currentStep = stored;
        timeRemaining = GameData::TimeDayValue();
        // A step whose gift was waiting was saved with 0 seconds. It resumes as running, and the
        // next Update ends it again.
        timerIsRunning = true;
    } else {
        BeginStep(0);
    }
}

void TimeDailyReward::BeginStep(int step) {
    currentStep = step;
    timeRemaining = SecondsOf(step);
    timerIsRunning = true;
    GameData::TimeDayStep.Set(step);
    SaveTime();
}

void TimeDailyReward::Update() {
    if (!timerIsRunning) return;
    // The countdown ends on the first frame that finds a second or less left.
    if (timeRemaining > 1) {
        timeRemaining -= Time::Delta();
    } else {
        EndCountdown();
    }
    DisplayTime();
}

void TimeDailyReward::EndCountdown() {
    timeRemaining = 0;
    timerIsRunning = false;
    SaveTime();
    if (currentStep < kSteps - 1) return;

    // Marks the last countdown as over, so that a reload goes straight to the waiting gift and
    // does not add the achievement's progress again.
    GameData::TimeDayStep.Set(kLastCountdownEnded);
    Achievements::AddProgress(Achievements::kDailyTimeOnline, kOnlineSeconds);
}

void TimeDailyReward::CollectGift() {
    if (!CanTakeGift()) return;
    UpdateTime();
    Log::Info("Collect daily");
}

void TimeDailyReward::UpdateTime() {
    if (currentStep < kSteps - 1) {
        BeginStep(currentStep + 1);
    } else {
        currentStep = kSteps;
        GameData::TimeDayStep.Set(kAllTaken);
    }
    DisplayTime();
}

void TimeDailyReward::TakeTextObject(Ref<Label> text) {
    timeText = std::move(text);
    DisplayTime();
}

void TimeDailyReward::DisplayTime() {
    // There is no label until the widget's event has arrived.
    if (!timeText) return;
    if (timerIsRunning) {
        timeText->SetText(FormatTime(timeRemaining));
    } else {
        timeText->SetTerm(CanTakeGift() ? "online.ready" : "online.completed");
    }
}

void TimeDailyReward::SaveTime() const { GameData::TimeDayValue.Set(timeRemaining); }

void TimeDailyText::OnEnable() { PostEvent(*this, EventID::TimeTextOnline, textTime); }

void TimeDailyText::Update() {
    readyMark->SetActive(TimeDailyReward::Instance().CanTakeGift());
    if (GameData::TimeDayStep() > kLastCountdownEnded) Owner().SetActive(false);
}

void TimeDailyText::TakeGift() {
    PlaySound("button");
    UIManager::Instance().ShowPage("OnlineGift");
}

}  // namespace frostrow
