#pragma once

#include <string>
#include <vector>

#include "engine/ports/assets.h"

namespace frostrow::Merita {

// One achievement. Its state lies in the device's store and nowhere else.
class Achievement {
public:
    struct Definition {
        int id = 0;
        bool isDailyAchievement = false;
        // A term, in which {COUNT} stands for the maximum.
        std::string header;
        std::string icon;
    };

    explicit Achievement(Definition definition) : definition(std::move(definition)) {}
    Achievement(const Achievement&) = default;
    Achievement& operator=(const Achievement&) = default;
    virtual ~Achievement() = default;

    int GetID() const { return definition.id; }
    bool GetDailyAchievement() const { return definition.isDailyAchievement; }
    const std::string& GetHeader() const { return definition.header; }
    const std::string& GetUnlockedIcon() const { return definition.icon; }
    // The reward, from the live remote record.
    int GetCoin() const;

    // Unlocked, and claimed. Only Reset takes either back.
    bool GetState() const;
    void SetState(bool unlocked);
    bool GetCollect() const;
    void SetCollect(bool claimed);

    virtual void Reset();

protected:
    std::string Key(std::string_view word) const;

private:
    Definition definition;
};

// An achievement that unlocks when its count meets its maximum.
class ProgressAchievement final : public Achievement {
public:
    ProgressAchievement(Definition definition, int maximum)
        : Achievement(std::move(definition)), MAX_PROGRESS_VALUE(maximum) {}

    // False only for the daily fruits that were not drawn for today.
    bool CountsToday() const;
    int GetProgress() const;
    void AddProgress(int count);
    // Unlocks it if the count is exactly the maximum, and tells whether it is unlocked.
    bool Check();

    void Reset() override;

    int MAX_PROGRESS_VALUE;
};

// Reads the definitions in the order of the file. Throws AssetError.
std::vector<ProgressAchievement> LoadAchievements(const Assets& assets, const std::string& path);

}  // namespace frostrow::Merita
