#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/ui/label.h"

namespace frostrow {

// The online-time gift: three countdowns a day, which run while the home scene is shown. Each ends in a
// gift, and taking that starts the next.
class TimeDailyReward final : public SceneSingleton<TimeDailyReward> {
public:
    static constexpr int kSteps = 3;

    // The length of that step's countdown.
    static float SecondsOf(int step);
    // "04:59"
    static std::string FormatTime(float seconds);

    // The gift that comes next; kSteps once all are taken.
    int CurrentStep() const { return currentStep; }
    float TimeRemaining() const { return timeRemaining; }
    // Of this countdown and those still to come.
    float SecondsLeftToday() const;
    bool CanTakeGift() const { return currentStep < kSteps && !timerIsRunning; }

    // Moves on from a gift that has been paid.
    void CollectGift();
    void TakeTextObject(Ref<Label> text);

    // Reads the stored state as it is enabled, which is before the daily reset marks today as seen.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { SaveTime(); }
    void OnAppPause(bool /*paused*/) override { SaveTime(); }

private:
    void SetDefault();
    void BeginStep(int step);
    void EndCountdown();
    void UpdateTime();
    void DisplayTime();
    void SaveTime() const;

    int currentStep = 0;
    float timeRemaining = 0;
    bool timerIsRunning = false;
    Ref<Label> timeText;
};

// The gift's widget on the home screen. It hides once today's gifts are taken.
class TimeDailyText final : public Component {
public:
    Ref<Label> textTime;
    // Shown while a gift waits.
    Ref<Object> readyMark;

    // Opens the gifts' page.
    void TakeGift();

    void OnEnable() override;
    void Update() override;
};

}  // namespace frostrow
