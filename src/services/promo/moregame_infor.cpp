/*
 * Converts a list of promoted games from JSON to records and back, under the same key names in
 * both directions, and reports actions on a game to analytics.
 */
#include "services/promo/moregame_infor.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/ports/analytics.h"
#include "engine/scene/runtime.h"

namespace frostrow {

void MoregameInfor::Report(std::string action) const {
    // The action becomes the parameter's name and the game its value.
    Use<Analytics>().LogEvent({"MorgameAPI", {{std::move(action), GameName}}});
}

MoregameInfors MoregameInfors::Parse(std::string_view json) {
    MoregameInfors list;
    for (const JsonView& game : JsonView::Parse(json)["Moregames"].Elements()) {
        // The values are matched by position, so their order must follow the field order of
        // MoregameInfor.
        list.Moregames.push_back({game["GameName"].Text(), game["IconLink"].Text(), game["GameLink"].Text(),
                                  game["FullLink_Portrait"].Text(), game["FullLink_Landscape"].Text(),
                                  game["Feature"].Flag()});
    }
    return list;
}

std::string MoregameInfors::ToJson() const {
    // ordered_json writes keys in the order given here, where the plain json type would sort them.
    auto games = nlohmann::ordered_json::array();
    for (const MoregameInfor& game : Moregames) {
        games.push_back({{"GameName", game.GameName},
                         {"IconLink", game.IconLink},
                         {"GameLink", game.GameLink},
                         {"FullLink_Portrait", game.FullLink_Portrait},
                         {"FullLink_Landscape", game.FullLink_Landscape},
                         {"Feature", game.Feature}});
    }
    // The inner pair starts with a string, so the braces form an object; an empty list gives
    // {"Moregames":[]}.
    return nlohmann::ordered_json{{"Moregames", games}}.dump();
}

}  // namespace frostrow
