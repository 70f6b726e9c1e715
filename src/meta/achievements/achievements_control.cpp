/*
 * Counts progress towards achievements, and on completion opens a popup, fills it and tells
 * observers and event listeners. Reports from the feed, from headers and from button handlers all
 * end in AddProgressAchievement. UnlockAchievement is the other way in, which skips the count.
 * OpenPopup stores the new popup's view in achievementDataObject, and later steps write to that
 * view, so it has to run before them.
 */
#include "meta/achievements/achievements_control.h"

#include "core/audio/audio_manager.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"

namespace frostrow::Merita {
namespace {

constexpr int kDirectUnlockProgress = 100;

}  // namespace

void AchievementsControl::Awake() {
    FindOrCreateSingleton::Awake();
    // A second instance stops here, before it could load its own list and connect to the feed,
    // where each report would then be counted twice.
    if (Existing() != this) return;
    Owner().SetLasting(true);

    achievements = LoadAchievements(Use<Assets>(), definitionsPath);
    // The reset comes before the feed is connected, so it cannot undo progress reported through
    // it.
    if (resetAllProgressAchievementsInStart) ResetAllProgress();
    Static<Achievements::Feed>().progress.Connect(
        *this, [this](int id, int count) { AddProgressAchievementByID(id, count); });
}

void AchievementsControl::AddProgressAchievementByID(int idAchievement, int count) {
    if (ProgressAchievement* found = FindAchievementByID(idAchievement))
        AddProgressAchievement(*found, count);
}

void AchievementsControl::AddProgressAchievementByHeader(std::string_view headerAchievement, int count) {
    if (ProgressAchievement* found = FindAchievementByHeader(headerAchievement)) {
        AddProgressAchievement(*found, count);
    }
}

void AchievementsControl::AddProgressAchievement(ProgressAchievement& achievement, int count) {
    // An unlocked achievement leaves here, so its popup, sound and event come once until it is
    // reset.
    if (achievement.GetState()) return;
    const int id = achievement.GetID();
    achievement.AddProgress(count);
    // Short of completion, observers get only OnProgressUpdate, with a null element, and no popup
    // opens.
    if (!achievement.Check()) return Notify(nullptr, id, true);

    // With useMultipleAchievements the popup starts its own fade. Otherwise it stays until an
    // observer fades it, as AchievementsObserver does in OnUpdate.
    Object& popup = OpenPopup(id, useMultipleAchievements).Owner();
    Output(*achievementDataObject, achievement);
    Notify(&popup, id, false);
    PostEvent(*this, EventID::AchievementComplete, id);
}

ProgressAchievement* AchievementsControl::FindAchievementByID(int id) {
    // The pointer leads into the vector itself, so changes made through it change the registry. Of
    // two equal ids the first is found.
    const auto found = std::ranges::find(achievements, id, &Achievement::GetID);
    return found == achievements.end() ? nullptr : &*found;
}

ProgressAchievement* AchievementsControl::FindAchievementByHeader(std::string_view header) {
    const auto found = std::ranges::find(achievements, header, &Achievement::GetHeader);
    return found == achievements.end() ? nullptr : &*found;
}

void AchievementsControl::ResetAllProgress() {
    for (Achievement& achievement : achievements) achievement.Reset();
}

void AchievementsControl::UnlockAchievement(ProgressAchievement& achievement, AchievementDataObject* view) {
    if (achievement.GetState()) return;
    achievement.AddProgress(kDirectUnlockProgress);
    // The state is set outright, so the achievement is unlocked even where the added 100 falls
    // short of its maximum.
    achievement.SetState(true);
    Notify(view ? &view->Owner() : nullptr, achievement.GetID(), false);
    if (view) Output(*view, achievement);
}

void AchievementsControl::GetAchievement(ProgressAchievement* achievement) {
    if (achievement) UnlockAchievement(*achievement, achievementDataObject.Get());
}

void AchievementsControl::GetAchievementWithPopup(ProgressAchievement* achievement) {
    // UnlockAchievement would refuse an unlocked achievement too, but only after a popup had been
    // opened that nothing would fill.
    if (!achievement || achievement->GetState()) return;
    // This timer is an upper bound: at its default of 5 s the fade, 3.1 s long, ends first and
    // destroys the popup itself. GetAchievement then finds the new popup through
    // achievementDataObject.
    OpenPopup(achievement->GetID(), true).Owner().Destroy(timeOfDestroying);
    GetAchievement(achievement);
}

void AchievementsControl::Notify(Object* element, int id, bool callForProgress) {
    // References to observers that are gone test as null and are dropped before the loop calls
    // through them.
    std::erase_if(observers, [](const Ref<IObserver>& observer) { return !observer; });
    // The loop runs over a copy, because an observer may add or remove observers in its callback,
    // which would invalidate iterators into the member.
    for (const Ref<IObserver>& observer : std::vector(observers)) {
        if (callForProgress) {
            observer->OnProgressUpdate(element, id);
        } else {
            observer->OnUpdate(element, id);
        }
    }
}

AchievementElement& AchievementsControl::OpenPopup(int id, bool fades) {
    Object& popup = Object::Instantiate(popupTemplate, {}, achievementsGrid.Get());
    achievementDataObject = popup.Get<AchievementDataObject>();
    AchievementElement& element = *Ref(popup.Get<AchievementElement>());
    element.achievementID = id;
    // AchievementElement::Start reads this flag, so it has to be set before Start runs.
    element.playAnimationInStart = fades;
    return element;
}

void AchievementsControl::Output(AchievementDataObject& view, const ProgressAchievement& achievement) {
    view.Describe(achievement);
    // Callers come here only with an unlocked achievement, so the text and the bar are fixed at
    // full instead of being worked out from the count.
    view.processbarText->SetText("100%");
    view.UpdateLineProcess(1, 1);
}

void AchievementsObserver::OnUpdate(Object* element, int /*id*/) {
    PlaySound("achievement");
    // An unlock without a view has no element and gets only the sound. A popup that already fades
    // by itself ignores this call.
    if (element) element->Get<AchievementElement>()->Fade();
}

// The three overloads differ only in how they name the achievement; ten calls at the default count
// of 10 add 100.
void ProgressAchievementHandle::AddProgress(ProgressAchievement& achievement) const {
    AchievementsControl::Instance().AddProgressAchievement(achievement, countProgress);
}

void ProgressAchievementHandle::AddProgress(std::string_view header) const {
    AchievementsControl::Instance().AddProgressAchievementByHeader(header, countProgress);
}

void ProgressAchievementHandle::AddProgress(int id) const {
    AchievementsControl::Instance().AddProgressAchievementByID(id, countProgress);
}

}  // namespace frostrow::Merita
