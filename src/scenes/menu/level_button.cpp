/*
 * Makes one level's button for the map: a node picture with number, lock and medal, handed to a
 * SelectLevel that takes the clicks and whose refreshed event recolours the node.
 */
#include "scenes/menu/level_button.h"

#include "core/data/game_data.h"
#include "scenes/kit/pages.h"

namespace frostrow {

using namespace Kit;

SelectLevel& AddLevelButton(Node parent, int level, Vec2 position) {
    Image& node = AddPicture(parent, "map/node", At(position.x, position.y, 160, 160));
    SelectLevel& select = node.Owner().Add<SelectLevel>(level);
    select.levelTxt = AddText(node, "", At(0, 7, 104, 80), Outlined(58));
    select.lockObj = AddPicture(node, "icon/lock", At(50, -44, 62, 62)).Owner();
    select.medal = AddPicture(node, "", At(54, -48, 84, 84));
    select.medals = {"icon/medal_3", "icon/medal_2", "icon/medal_1"};
    select.refreshed.Connect(node, [&node, level] {
        // Read anew at each refresh, so the colour follows progress. If LevelUnlock gives 12,
        // levels 1 to 11 are green, 12 is gold and 13 onwards are grey.
        const int next = GameData::LevelUnlock();
        node.picture = Toned("map/node", level < next    ? Tone::Green
                                         : level == next ? Tone::Gold
                                                         : Tone::Grey);
        // Grey says enough, and the path would show through a pale button.
        node.Owner().alpha = 1;
    });
    Numbered(MakeButton(node).Calls<&SelectLevel::ButtonClick>(select), level);
    return select;
}

}  // namespace frostrow
