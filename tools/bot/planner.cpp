#include "bot/planner.h"

#include <queue>
#include <unordered_set>

namespace frostrow::Autoplay {
namespace {

using Kind = Move::Kind;

// In beats: how far a plan looks in all, and how far past its goal.
constexpr int kHorizon = 48;
constexpr int kAftermath = 8;
constexpr int kHuntedAftermath = 18;
// What the estimate adds for a row to break, and for a fire to smother and dig out.
constexpr int kIceToll = 5;
constexpr int kFireToll = 9;
// Above 1, the search follows a promising line before it tries others.
constexpr float kEagerness = 1.3f;

// In prospects looked at.
constexpr int kLongSearch = 1500;
constexpr int kShortSearch = 100;
// A plan that has become riskier than this is worth a long search for another.
constexpr float kTolerableRisk = 15;
// Below this caution, which falls the longer the hero goes without a fruit, it goes on while hunted.
constexpr float kBoldCaution = 0.4f;

// A best-first search over the prospects of the next beats.
class Search final {
public:
    Search(const Board& board, const Outlook& outlook, const std::vector<Goal>& goals)
        : board(board),
          outlook(outlook),
          goals(goals),
          aftermath(outlook.IsHunted() ? kHuntedAftermath : kAftermath) {
        Add({.prospect = outlook.Now(), .arrived = goals.empty() ? std::optional(0) : std::nullopt});
    }

    // Tries these moves first. True if they still get to a goal, at a tolerable risk.
    bool Retrace(const Plan& plan);
    // True if a plan was found that has all that is asked of it.
    bool Run(int prospects);
    Plan Best() const;
    // Moves to where the goals are nearest, for goals beyond the horizon; empty if none gets any nearer.
    Plan Nearer() const;

private:
    struct Node {
        Prospect prospect;
        // The beat at which it got to a goal.
        std::optional<int> arrived;
        const Node* parent = nullptr;
        Move move;
        float cost = 0;
    };
    struct Entry {
        float priority;
        std::size_t index;
        auto operator<=>(const Entry&) const = default;
    };
    struct Estimate {
        std::uint64_t number;
        Distances beats;
    };

    const Node& Add(Node node);
    const Node* Try(const Node& from, Move move);
    void Expand(const Node& node);
    int BeatsLeft(const Node& node);
    const Estimate& EstimateFor(const Terrain& terrain);

    const Board& board;
    const Outlook& outlook;
    const std::vector<Goal>& goals;
    int aftermath;

    std::deque<Node> nodes;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_set<std::uint64_t> expanded;
    std::map<const Terrain*, Estimate> estimates;
    const Node* complete = nullptr;
    const Node* longest = nullptr;
    // The safe prospect that leaves the fewest beats to a goal, and those beats.
    const Node* nearest = nullptr;
    int nearestToGo = kUnreachable;
};

bool Search::Retrace(const Plan& plan) {
    const Node* node = &nodes.front();
    for (const Move move : plan) {
        const Node* next = node == complete ? nullptr : Try(*node, move);
        if (!next) break;
        node = next;
    }
    // The last plan ended a move earlier than this one has to.
    const bool works = node->arrived ? node->prospect.beat - *node->arrived >= aftermath / 2
                                     : node->prospect.beat >= kHorizon - aftermath;
    if (works && !complete) complete = node;
    return works && node->prospect.risk < kTolerableRisk;
}

bool Search::Run(int prospects) {
    while (!open.empty() && prospects > 0) {
        const Node& node = nodes[open.top().index];
        open.pop();
        if (BeatsLeft(node) == 0) {
            complete = &node;
            break;
        }
        // Prospects that differ only in where the hunters are, or in a facing of no use, count as one.
        const Prospect& prospect = node.prospect;
        const int facing = outlook.IsWorthLaying(prospect) ? static_cast<int>(prospect.facing) + 1 : 0;
        const std::uint64_t key = EstimateFor(*prospect.terrain).number << 32 | prospect.cell << 16 |
                                  prospect.beat << 4 | facing << 1 | node.arrived.has_value();
        if (!expanded.insert(key).second) continue;
        --prospects;
        if (facing != 0) Try(node, {Kind::Lay, prospect.facing});
        Expand(node);
    }
    return complete != nullptr;
}

Plan Search::Best() const {
    Plan plan;
    for (const Node* node = complete ? complete : longest; node->parent; node = node->parent)
        plan.push_front(node->move);
    return plan;
}

Plan Search::Nearer() const {
    Plan plan;
    for (const Node* node = nearest; node && node->parent; node = node->parent) plan.push_front(node->move);
    return plan;
}

void Search::Expand(const Node& node) {
    Try(node, {Kind::Wait});
    for (const Direction way : kDirections) {
        const bool ice =
            (*node.prospect.terrain)[board.Next(node.prospect.cell, way)] == Terrain::Ground::Ice;
        Try(node, {ice ? Kind::Break : Kind::Step, way});
    }
}

const Search::Node* Search::Try(const Node& from, Move move) {
    const std::optional<Prospect> prospect = outlook.After(from.prospect, move);
    if (!prospect) return nullptr;
    Node node{*prospect, from.arrived, &from, move};
    node.cost = from.cost + static_cast<float>(prospect->beat - from.prospect.beat) + prospect->risk -
                from.prospect.risk;
    if (const auto goal = std::ranges::find(goals, prospect->cell, &Goal::cell);
        !node.arrived && goal != goals.end()) {
        node.arrived = prospect->beat;
        node.cost += static_cast<float>(goal->handicap);
    }
    return &Add(node);
}

const Search::Node& Search::Add(Node added) {
    const Node& node = nodes.emplace_back(added);
    const Prospect& prospect = node.prospect;
    const int toGo = node.arrived ? BeatsLeft(node)
                                  : EstimateFor(*prospect.terrain).beats[prospect.cell] +
                                        std::max(0, prospect.thawed - prospect.beat) + aftermath;
    open.push({node.cost + kEagerness * static_cast<float>(toGo), nodes.size() - 1});
    const bool nearer = toGo < nearestToGo || (toGo == nearestToGo && node.cost < nearest->cost);
    if (!node.arrived && prospect.risk < kTolerableRisk && nearer) {
        nearest = &node;
        nearestToGo = toGo;
    }
    if (BeatsLeft(node) == 0 && (!complete || node.cost < complete->cost)) complete = &node;
    if (!longest || prospect.beat > longest->prospect.beat) longest = &node;
    return node;
}

int Search::BeatsLeft(const Node& node) {
    return std::max(0, (node.arrived ? *node.arrived + aftermath : kHorizon) - node.prospect.beat);
}

// The beats from each cell to a goal, were there no enemies.
const Search::Estimate& Search::EstimateFor(const Terrain& terrain) {
    const auto [entry, isNew] = estimates.try_emplace(&terrain, Estimate{estimates.size()});
    if (!isNew || goals.empty()) return entry->second;

    Distances& beats = entry->second.beats;
    beats.assign(board.Size(), kUnreachable);
    std::vector<Cell> improved;
    const auto improve = [&](Cell cell, int to) {
        if (board[cell].wall || to >= beats[cell]) return;
        beats[cell] = static_cast<std::int16_t>(to);
        improved.push_back(cell);
    };
    for (const Goal& goal : goals) improve(goal.cell, goal.handicap);
    for (std::size_t i = 0; i < improved.size(); ++i) {
        const Cell cell = improved[i];
        for (const Direction way : kDirections) {
            const Cell from = board.Next(cell, way);
            const bool digs = terrain.IsSolid(cell) && !terrain.IsSolid(from);
            const int toll = outlook.Burns(terrain, cell) ? kFireToll
                             : digs                       ? kIceToll
                                                          : terrain.IsSolid(cell);
            improve(from, beats[cell] + 1 + toll);
        }
    }
    return entry->second;
}

}  // namespace

Plan MakePlan(const Board& board, const Outlook& outlook, const std::vector<Goal>& goals,
              const Plan& earlier) {
    Search search(board, outlook, goals);
    const bool works = search.Retrace(earlier);
    if (search.Run(works ? kShortSearch : kLongSearch) || goals.empty()) return search.Best();
    // A long way round, such as through one fire after another, is gone a stretch at a time while nobody
    // hunts the hero. A hunter that bars the way for long is led off by going on all the same.
    const bool bold = !outlook.IsHunted() || outlook.Caution() < kBoldCaution;
    if (Plan nearer = search.Nearer(); !nearer.empty() && bold) return nearer;
    return MakePlan(board, outlook, {}, earlier);
}

}  // namespace frostrow::Autoplay
