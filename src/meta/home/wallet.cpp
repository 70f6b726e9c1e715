/*
 * Keeps what the player has been promised apart from the balance it will change. Promise adds to a
 * stored tally; Settle, SettleAll and PayLevelCoins go through SettleUpTo, which takes from a
 * tally before it moves the stock, so settling again finds nothing due. Coin debits have a tally
 * of their own, which Spendable subtracts.
 */
#include "meta/home/wallet.h"

#include <limits>

#include "core/data/game_data.h"
#include "play/level/after_level.h"

namespace frostrow::Wallet {
namespace {

struct Entry {
    StoredValue<int> promised;
    const StoredValue<int>& stock;
    int sign;
};

constexpr Entry kCoins{{"PromisedCoins", 0, Keeping::AccountOnDevice}, GameData::Diamond, 1};
constexpr Entry kDebit{{"PromisedDebit", 0, Keeping::AccountOnDevice}, GameData::Diamond, -1};
constexpr Entry kShields{{"PromisedShield", 0, Keeping::AccountOnDevice}, GameData::Shield, 1};
constexpr Entry kSpeed{{"PromisedSpeed", 0, Keeping::AccountOnDevice}, GameData::Speed, 1};

const Entry& EntryFor(RewardKind kind, int amount) {
    if (kind == RewardKind::Coins) return amount < 0 ? kDebit : kCoins;
    return kind == RewardKind::Shield ? kShields : kSpeed;
}

// With 50 due on a debit and a balance of 30, the tally drops by 50 but the stock only by 30, so
// it ends at 0.
void SettleUpTo(const Entry& entry, int most) {
    const int due = std::min(entry.promised(), most);
    if (due <= 0) return;
    entry.promised.Add(-due);
    // The cloud may have lowered the balance since the debit was agreed.
    entry.stock.Add(std::max(entry.sign * due, -std::max(entry.stock(), 0)));
}

}  // namespace

int Spendable() { return GameData::Diamond() - kDebit.promised(); }

void Promise(RewardKind kind, int amount) {
    const Entry& entry = EntryFor(kind, amount);
    // -40 coins enter the debit tally as 40; a negative amount of another kind adds nothing.
    entry.promised.Add(std::max(entry.sign * amount, 0));
}

void Settle(RewardKind kind, int amount) {
    const Entry& entry = EntryFor(kind, amount);
    SettleUpTo(entry, entry.sign * amount);
}

void SettleAll() {
    // Coins come before the debit so that it can draw on them: from a balance of 0, 30 promised
    // and 20 owed leave 10.
    for (const Entry* entry : {&kCoins, &kDebit, &kShields, &kSpeed}) {
        SettleUpTo(*entry, std::numeric_limits<int>::max());
    }
}

void PayLevelCoins() {
    const int coins = AfterLevel::coinColleted();
    SettleUpTo({AfterLevel::coinColleted, GameData::Diamond, 1}, coins);
}

}  // namespace frostrow::Wallet
