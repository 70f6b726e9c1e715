#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace frostrow {

// A numbered level button, on the level map or in the lobby's list. Its object's button cannot be pressed
// while the level is locked.
class SelectLevel final : public Component {
public:
    enum class TypeMode { offline, online };

    explicit SelectLevel(int levelIndex) : levelIndex(levelIndex) {}

    // Opens the prepare popup, or chooses the level for the room.
    void ButtonClick();
    void OnClickOnlineLevel();

    void OnEnable() override;

    TypeMode typeMode = TypeMode::offline;
    Ref<Object> lockObj;
    Ref<Label> levelTxt;
    Ref<Image> medal;
    // Bronze, silver and gold: for one, two and three stars.
    std::array<std::string, 3> medals;
    // The prepare popup, which carries a SelectPanel; or the list to close after a choice.
    Ref<Object> levelSelectPanel;
    // What the lobby hears of a choice.
    Signal<const std::string& /*scene*/, const std::string& /*label*/> chosen;
    // Its look may follow whether the level is won, next or locked.
    Signal<> refreshed;

private:
    int levelIndex;
};

// Opens the level map at the highest unlocked level.
class AutoScrollSelec final : public Component {
public:
    void OnEnable() override;

    Ref<ScrollView> panelSelect;
    // The buttons, from level 1.
    std::vector<Ref<Object>> levels;
    // Stands on the button of that level.
    Ref<Object> marker;
};

}  // namespace frostrow
