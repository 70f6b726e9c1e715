#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "meta/achievements/achievement.h"
#include "meta/achievements/achievement_view.h"

namespace frostrow::Merita {

// A component that hears the registry. The element is the unlock popup; progress comes without one.
class IObserver : public Component {
public:
    virtual void OnUpdate(Object* element, int id) = 0;
    virtual void OnProgressUpdate(Object* /*element*/, int /*id*/) {}
};

// The registry: it counts what Achievements::AddProgress reports and announces each unlock. The first one
// lasts for the whole run.
class AchievementsControl final : public FindOrCreateSingleton<AchievementsControl> {
public:
    // An unknown achievement, or an unlocked one, takes no progress.
    void AddProgressAchievementByID(int idAchievement, int count);
    void AddProgressAchievementByHeader(std::string_view headerAchievement, int count);
    void AddProgressAchievement(ProgressAchievement& achievement, int count);

    // Null when there is none.
    ProgressAchievement* FindAchievementByID(int id);
    ProgressAchievement* FindAchievementByHeader(std::string_view header);
    // In the order of their file. They stay where they are for as long as the registry lives.
    std::vector<ProgressAchievement>& GetAchievements() { return achievements; }
    void ResetAllProgress();

    // Unlocks it whatever its count, and shows that in the view, if there is one.
    void UnlockAchievement(ProgressAchievement& achievement, AchievementDataObject* view);
    // The same into the last popup's view. These and the next accept null, as a look-up may give.
    void GetAchievement(ProgressAchievement* achievement);
    // The same into a new popup.
    void GetAchievementWithPopup(ProgressAchievement* achievement);

    void AddObserver(IObserver& observer) { observers.emplace_back(observer); }
    void RemoveObserver(IObserver& observer) { std::erase(observers, Ref(observer)); }
    void Notify(Object* element, int id, bool callForProgress);

    void Awake() override;

    std::string definitionsPath = "config/achievements.toml";
    bool resetAllProgressAchievementsInStart = true;
    // Popups fade by themselves.
    bool useMultipleAchievements = false;
    // Adds an AchievementElement and an AchievementDataObject.
    Template popupTemplate;
    Ref<Object> achievementsGrid;
    float timeOfDestroying = 5;

private:
    AchievementElement& OpenPopup(int id, bool fades);
    static void Output(AchievementDataObject& view, const ProgressAchievement& achievement);

    std::vector<ProgressAchievement> achievements;
    std::vector<Ref<IObserver>> observers;
    Ref<AchievementDataObject> achievementDataObject;
};

// Greets each unlock with a sound, and has its popup fade.
class AchievementsObserver final : public IObserver {
public:
    void OnUpdate(Object* element, int id) override;

    void Start() override { AchievementsControl::Instance().AddObserver(*this); }
};

// Button handlers that add a fixed count.
class ProgressAchievementHandle final : public Component {
public:
    void AddProgress(ProgressAchievement& achievement) const;
    void AddProgress(std::string_view header) const;
    void AddProgress(int id) const;

    int countProgress = 10;
};

// Brings in the object of its template as it starts.
class AchievementManager final : public Component {
public:
    explicit AchievementManager(Template furnish) : furnish(std::move(furnish)) {}

    void CreateAchievment() const { Object::Instantiate(furnish); }

    void Start() override { CreateAchievment(); }

private:
    Template furnish;
};

}  // namespace frostrow::Merita
