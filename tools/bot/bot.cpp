#include "bot/bot.h"

#include "bot/eyes.h"
#include "bot/planner.h"
#include "core/ui/fade_mgr.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"

namespace frostrow {

using namespace Autoplay;

namespace {

// In seconds.
constexpr double kBetweenGlances = 0.1;
// A key is taken a few frames after it is pressed where a host has to answer first.
constexpr double kIceAnswer = 0.3;
// Without a fruit for this long, the bot takes twice the risks.
constexpr double kPatience = 20;
constexpr double kPatienceWithPrizes = 30;
constexpr double kPatienceWithRunaways = 6;

// In steps.
constexpr int kPrizeDetour = 3;
constexpr int kPartnersShare = 12;

// Down and up before one frame count as held for that frame.
void Tap(KeyCode key) {
    Input::Push(KeyEvent{key, true});
    Input::Push(KeyEvent{key, false});
}

KeyCode KeyOf(Direction way) {
    constexpr std::array kKeys{KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down};
    return kKeys[static_cast<std::size_t>(way)];
}

bool IsScreenCovered() {
    const FadeMgr* wipe = FadeMgr::Existing();
    return wipe && wipe->IsWiping();
}

}  // namespace

// The bot's play of one hero in one scene.
class Bot::Game final {
public:
    Game(Object& hero, Style style) : style(style), board(hero.Position()), eyes(hero, board) {}

    bool IsOver() const { return !eyes.SeesHero(); }
    void Play();

private:
    void Decide(Sight sight);
    std::vector<Goal> ChooseGoals(const Sight& sight, const Terrain& terrain) const;
    bool CanTrapFruit(const Sight& sight, const Terrain& terrain) const;
    void Make(Move move, const Sight& sight);
    double SinceProgress() const { return Time::Now() - progressed; }

    Style style;
    Board board;
    Eyes eyes;
    Plan plan;
    // The hero has been turned to a block, which the next frame breaks.
    bool aiming = false;
    std::size_t uncollected = 0;
    // In game time.
    double progressed = Time::Now();
    double trapped = 0;
    double nextGlance = 0;
    double nextMove = 0;
};

void Bot::Game::Play() {
    if (std::exchange(aiming, false)) return Tap(KeyCode::Space);
    const bool decides = Time::Now() >= nextMove && eyes.FreeOn() && !IsScreenCovered();
    if (!decides && Time::Now() < nextGlance) return;
    nextGlance = Time::Now() + kBetweenGlances;
    Sight sight = eyes.Look();
    if (decides) Decide(std::move(sight));
}

void Bot::Game::Decide(Sight sight) {
    if (style == Style::Careless) sight.enemies.clear();
    const std::size_t left = sight.fruits.size() + sight.prizes.size();
    if (std::exchange(uncollected, left) != left) progressed = Time::Now();

    const Outlook outlook(board, sight, static_cast<float>(1 / (1 + SinceProgress() / kPatience)));
    const Terrain& terrain = *outlook.Now().terrain;
    if (CanTrapFruit(sight, terrain)) {
        const Move lay{Move::Kind::Lay, sight.facing};
        if (const auto after = outlook.After(outlook.Now(), lay); after && !outlook.IsHunted()) {
            trapped = Time::Now();
            return Make(lay, sight);
        }
    }
    plan = MakePlan(board, outlook, ChooseGoals(sight, terrain), plan);
    if (plan.empty()) plan.emplace_back();
    Make(plan.front(), sight);
    plan.pop_front();
}

std::vector<Goal> Bot::Game::ChooseGoals(const Sight& sight, const Terrain& terrain) const {
    if (board.exit) return {{*board.exit}};

    std::vector<Goal> goals;
    const bool wantsAll = style == Style::Thorough && SinceProgress() < kPatienceWithPrizes;
    for (const Cell prize : sight.prizes) {
        const bool near = style != Style::Careless && terrain.StepsTo(sight.cell)[prize] <= kPrizeDetour;
        if (wantsAll || near) goals.push_back({prize});
    }
    if (wantsAll && !goals.empty()) return goals;

    for (const Figure& fruit : sight.fruits) {
        const std::optional<Cell> cell = board.FloorAt(fruit.Ahead());
        if (!cell) continue;
        const Vec2 hero = board[sight.cell].centre;
        const bool partners =
            sight.partner && Distance(*sight.partner, fruit.position) < Distance(hero, fruit.position);
        goals.push_back({*cell, partners ? kPartnersShare : 0});
    }
    return goals;
}

// Running a fruit down is quicker than freezing and thawing it, so this is for those that keep getting away.
bool Bot::Game::CanTrapFruit(const Sight& sight, const Terrain& terrain) const {
    if (Time::Now() - std::max(progressed, trapped) < kPatienceWithRunaways) return false;
    if (terrain.IsSolid(board.Next(sight.cell, sight.facing))) return false;
    const std::vector<Cell> row = terrain.RowFrom(sight.cell, sight.facing);
    return std::ranges::any_of(sight.fruits, [&](const Figure& fruit) {
        const bool runs = fruit.moved && fruit.heading == sight.facing;
        return runs && std::ranges::count(row, board.FloorAt(fruit.Ahead() + Step(sight.facing))) > 0;
    });
}

void Bot::Game::Make(Move move, const Sight& sight) {
    switch (move.kind) {
        case Move::Kind::Wait: nextMove = Time::Now() + sight.beat; break;
        case Move::Kind::Step: Tap(KeyOf(move.way)); break;
        case Move::Kind::Lay:
            Tap(KeyCode::Space);
            nextMove = Time::Now() + kIceAnswer;
            break;
        case Move::Kind::Break:
            Tap(KeyOf(move.way));
            aiming = true;
            nextMove = Time::Now() + kIceAnswer;
            break;
    }
}

Bot::Bot(Style style) : style(style) {}

Bot::~Bot() = default;

void Bot::Play() {
    if (game && game->IsOver()) game.reset();
    if (Time::Scale() == 0) return;
    if (game) return game->Play();

    // The survey goes out from a cell's centre, which is where a hero stands still.
    Object* hero = Eyes::FindHero();
    const std::optional<Vec2> stands = hero ? std::optional(hero->Position()) : std::nullopt;
    if (hero && stands == stood) game = std::make_unique<Game>(*hero, style);
    stood = game ? std::nullopt : stands;
}

}  // namespace frostrow
