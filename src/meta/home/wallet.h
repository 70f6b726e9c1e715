#pragma once

namespace frostrow {

enum class RewardKind { Coins, Shield, Speed };

// What the player was shown and has yet to get or to pay. It is stored with the account that it is meant
// for, so an amount changes hands exactly once, however its animation ends.
namespace Wallet {

// The balance less the debits under way: what a purchase is checked against.
int Spendable();

// Only an amount of coins may be negative.
void Promise(RewardKind kind, int amount);
// Pays or collects that much of what was promised, unless it is settled already.
void Settle(RewardKind kind, int amount);
void SettleAll();

// Pays the coins of the levels that were won, unless they are paid already.
void PayLevelCoins();

}  // namespace Wallet

}  // namespace frostrow
