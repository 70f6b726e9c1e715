/*
 * Builds a rig from a TOML file and the files that it extends. Gather goes down to the deepest
 * base first and lays each file's tables over it, keeping only pointers into the parsed files. The
 * parts are read next, since skins and animations refer to them by index and start from their
 * pictures and hidden flags.
 */
#include <algorithm>
#include <array>
#include <deque>

#include <fmt/format.h>

#include "engine/anim/rig_data.h"
#include "engine/ports/toml_asset.h"

namespace frostrow {
namespace {

// How far `extends` and `like` may chain; any longer chain is a loop.
constexpr int kDeepestChain = 8;

using Property = RigData::Property;
using Tables = std::map<std::string, const toml::table*, std::less<>>;

constexpr std::array<std::pair<std::string_view, Property>, 7> kProperties{{
    {"x", Property::X},
    {"y", Property::Y},
    {"rotate", Property::Rotate},
    {"scale", Property::Scale},
    {"scale_x", Property::ScaleX},
    {"scale_y", Property::ScaleY},
    {"alpha", Property::Alpha},
}};

constexpr std::array<std::pair<std::string_view, Ease>, 6> kEases{{
    {"smooth", Ease::InOut},
    {"linear", Ease::Linear},
    {"in", Ease::In},
    {"out", Ease::Out},
    {"back", Ease::OutBack},
    {"step", Ease::Step},
}};

// Takes the arrays above as well as the reader's maps, since each is a run of name and value
// pairs. A name that is not among them is refused at `where`.
template <class Choices>
auto Choose(const Choices& choices, std::string_view name, const toml::node& where) {
    for (const auto& [choiceName, choice] : choices) {
        if (choiceName == name) return choice;
    }
    Toml::Refuse(where, fmt::format("\"{}\" is unknown", name));
}

Vec2 PairOr(const toml::table& table, std::string_view key, Vec2 fallback) {
    const toml::node* node = table.get(key);
    if (!node) return fallback;
    const toml::array& pair = Toml::List(*node, 2);
    return {Toml::Number(pair[0]), Toml::Number(pair[1])};
}

std::vector<RigData::Keyframe> ReadKeys(const toml::node& node) {
    // A bare number becomes one key at time 0, which ValueAt returns for any time, so the property
    // holds still.
    if (node.is_number()) return {{0, Toml::Number(node)}};
    std::vector<RigData::Keyframe> keys;
    for (const toml::node& entry : Toml::List(node, 1)) {
        const toml::array& key = Toml::List(entry, 2);
        // ValueAt searches by halves and needs this order. Equal times pass and make a jump: with
        // the keys [0.5, 0] and [0.5, 1] the value at 0.5 is 1.
        if (!keys.empty() && Toml::Number(key[0]) < keys.back().time)
            Toml::Refuse(key, "keys go back in time");
        keys.push_back({Toml::Number(key[0]), Toml::Number(key[1])});
        // The ease shapes the stretch that ends at this key, so on the first key it has no effect.
        if (key.size() > 2) keys.back().ease = Choose(kEases, Toml::Text(key[2]), key);
    }
    return keys;
}

class RigReader {
public:
    RigData Read(const Assets& assets, const std::string& name) {
        Gather(assets, name, 0);
        ReadParts();
        // Every parent is known by now, so the order can be settled whatever order the file lists
        // the parts in.
        for (std::size_t i = 0; i < rig.parts.size(); ++i) OrderAfterParents(i, 0);
        for (const auto& [skinName, table] : skins) rig.skins[skinName] = ReadSkin(*table);
        for (const auto& [animationName, table] : animations)
            rig.animations[animationName] = ReadAnimation(*table, 0);
        // A member is not moved by a plain return. This empties the reader, so each reader serves
        // for one rig.
        return std::move(rig);
    }

private:
    // Lays a file's tables over those of the rig that it extends.
    void Gather(const Assets& assets, const std::string& name, int depth) {
        // A deque keeps its elements in place as it grows. `file` is used again after the
        // recursion below has added more files, which in a vector could leave it dangling.
        const toml::table& file = files.emplace_back(Toml::Read(assets, "rigs/" + name + ".toml"));
        if (const toml::node* base = file.get("extends")) {
            // The first file has depth 0, so a rig may have eight bases below it and the ninth is
            // refused.
            if (depth == kDeepestChain) Toml::Refuse(*base, "rigs extend each other in a loop");
            Gather(assets, Toml::Text(*base), depth + 1);
        }
        if (const toml::node* list = file.get("part")) {
            for (const toml::node& node : Toml::List(*list)) {
                const toml::table& part = Toml::Table(node);
                // A known name keeps its index, so parts of the base stay where they were. Over a
                // base with body 0 and arm 1, a rig that lists arm and hat replaces 1 and adds 2.
                // The new table replaces the old one whole: what it leaves out falls back to the
                // defaults, not to the base.
                const auto [index, isNew] =
                    partIndex.emplace(Toml::Text(Toml::Need(part, "name")), parts.size());
                if (isNew) parts.emplace_back();
                parts[index->second] = &part;
            }
        }
        for (const auto& [key, tables] : {std::pair("skin", &skins), std::pair("animation", &animations)}) {
            if (!file.contains(key)) continue;
            for (const auto& [entry, node] : Toml::Table(*file.get(key)))
                (*tables)[std::string(entry)] = &Toml::Table(node);
        }
    }

    void ReadParts() {
        // The plain skin grows in step with the parts, so both share one index.
        std::vector<std::string>& pictures = rig.skins[""];
        for (const toml::table* table : parts) {
            const toml::table& part = *table;
            rig.parts.push_back({.name = Toml::Text(Toml::Need(part, "name")),
                                 .at = PairOr(part, "at", {}),
                                 .offset = PairOr(part, "offset", {}),
                                 .rotate = part["rotate"].value_or(0.0f),
                                 .scale = PairOr(part, "scale", {1, 1}),
                                 .alpha = part["alpha"].value_or(1.0f),
                                 .hidden = part["hidden"].value_or(false)});
            // Gather has already named all the parts, so a parent may come later in the list than
            // its child.
            if (const toml::node* parent = part.get("parent")) rig.parts.back().parent = PartNamedBy(*parent);
            pictures.emplace_back(part["picture"].value_or(""));
        }
    }

    // Climbs to the topmost parent and adds parts on the way back. If 0 hangs on 1 and 1 on 2, the
    // order becomes 2, 1, 0.
    void OrderAfterParents(std::size_t part, std::size_t depth) {
        if (std::ranges::count(rig.parentsFirst, part) > 0) return;
        // A chain without a loop is no longer than the list of parts, so going deeper means that
        // some part came up twice.
        if (depth > parts.size()) Toml::Refuse(*parts[part], "parts hang on each other in a loop");
        if (const auto parent = rig.parts[part].parent) OrderAfterParents(*parent, depth + 1);
        rig.parentsFirst.push_back(part);
    }

    std::vector<std::string> ReadSkin(const toml::table& skin) const {
        // A skin starts as a copy of the plain one and needs to list only the pictures that
        // differ.
        std::vector<std::string> pictures = rig.skins.at("");
        if (const toml::node* own = skin.get("pictures")) {
            for (const auto& [part, picture] : Toml::Table(*own))
                pictures[Choose(partIndex, part, picture)] = Toml::Text(picture);
        }
        // The variant comes after the skin's own pictures and so marks those too. With the variant
        // "gold", "arm" becomes "arm@gold", while a picture that already has an '@' and a joint's
        // empty one stay as they are.
        if (const toml::node* variant = skin.get("variant")) {
            for (std::string& picture : pictures) {
                if (!picture.empty() && picture.find('@') == std::string::npos)
                    picture += '@' + Toml::Text(*variant);
            }
        }
        return pictures;
    }

    RigData::Animation ReadAnimation(const toml::table& table, int depth) const {
        RigData::Animation animation;
        for (const RigData::Part& part : rig.parts) animation.hidden.push_back(part.hidden);
        if (const toml::node* like = table.get("like")) {
            if (depth == kDeepestChain) Toml::Refuse(*like, "animations are like each other in a loop");
            // Replaces the whole animation, hidden flags included, so it must come before the
            // table's own entries. It reads from the gathered tables, not from finished
            // animations, so their order does not matter.
            animation = ReadAnimation(*Choose(animations, Toml::Text(*like), *like), depth + 1);
        }
        for (const auto& [key, node] : table) ReadEntry(animation, key, node);
        // A copied animation goes through this check itself, so it needs its own length even if
        // the copy sets another.
        if (animation.length <= 0) Toml::Refuse(table, "an animation needs a length above 0");
        return animation;
    }

    void ReadEntry(RigData::Animation& animation, std::string_view key, const toml::node& node) const {
        if (key == "length") {
            animation.length = Toml::Number(node);
        } else if (key == "mirror") {
            animation.mirror = node.value_or(false);
        } else if (key == "show" || key == "hide") {
            for (const toml::node& part : Toml::List(node))
                animation.hidden[PartNamedBy(part)] = key == "hide";
        } else if (key == "events") {
            // Events are replaced as one list, whereas tracks are replaced one by one.
            animation.events.clear();
            for (const toml::node& entry : Toml::List(node)) {
                const toml::array& event = Toml::List(entry, 2);
                animation.events.push_back({Toml::Number(event[0]), Toml::Text(event[1])});
            }
        } else if (key != "like") {
            // Any other key has to be a part's name, so a part called "length" or "events" cannot
            // have tracks.
            for (const auto& [property, keys] : Toml::Table(node)) {
                RigData::Track track{Choose(partIndex, key, node), Choose(kProperties, property, keys),
                                     ReadKeys(keys)};
                // Apply would otherwise add up both tracks: a copied `x` of 5 and a new one of 3
                // would move the part by 8.
                std::erase_if(animation.tracks, [&track](const RigData::Track& copied) {
                    return copied.part == track.part && copied.property == track.property;
                });
                animation.tracks.push_back(std::move(track));
            }
        }
    }

    std::size_t PartNamedBy(const toml::node& name) const {
        return Choose(partIndex, Toml::Text(name), name);
    }

    // Owns the tables that the pointers below lead into.
    std::deque<toml::table> files;
    // Indexed like rig.parts, with the parts of the deepest base first.
    std::vector<const toml::table*> parts;
    std::map<std::string, std::size_t> partIndex;
    Tables skins;
    Tables animations;
    RigData rig;
};

}  // namespace

RigData LoadRig(const Assets& assets, const std::string& name) { return RigReader().Read(assets, name); }

}  // namespace frostrow
