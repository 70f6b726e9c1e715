/*
 * Checks a typed code against the remote record's entries and pays the match. ConfirmClick parses
 * each entry afresh and hands a match to Redeem, which pays only if the device's store has no mark
 * under that code. An entry's kind is an index into kKinds and into the icon list, so the two must
 * keep the same order.
 */
#include "meta/rewards/gift_code_scripts.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "engine/base/text.h"
#include "engine/ports/store.h"
#include "services/facade/sdk.h"

namespace frostrow {
namespace {

struct Kind {
    std::string_view name;
    StoredValue<int> stock;
};

// In the order of the icons.
constexpr std::array<Kind, 4> kKinds{{
    {"Diamond", GameData::Diamond},
    {"Coin", GameData::Diamond},
    {"Speed", GameData::Speed},
    {"Shield", GameData::Shield},
}};

}  // namespace

struct GiftCodeScripts::Entry {
    // Accepts "CODE KIND AMOUNT", for an amount that a record may pay.
    static std::optional<Entry> Parse(std::string_view text) {
        const std::vector<std::string> parts = Split(text, ' ');
        // "GIFT Speed 2" gives kind 2 and amount 2. Parts after the third are ignored, and an
        // empty code is refused because it would match an empty input field.
        if (parts.size() < 3 || parts[0].empty()) return std::nullopt;
        const auto* kind = std::ranges::find(kKinds, parts[1], &Kind::name);
        const std::optional<int> amount = ParseInt(parts[2]);
        const bool payable = amount && *amount >= 0 && *amount <= ApiInfor::kMostCoins;
        if (kind == kKinds.end() || !payable) return std::nullopt;
        return Entry{parts[0], static_cast<std::size_t>(kind - kKinds.begin()), *amount};
    }

    std::string code;
    std::size_t kind;
    int amount;
};

void GiftCodeScripts::ConfirmClick() {
    // Only the typed text is raised to upper case, so a code in the record has to be written in
    // capitals to match.
    const std::string typed = UpperCase(inputField->Text());
    const std::vector<std::string>& entries = SDK::ApiInfor().GiftCode;
    bool isCode = false;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::optional<Entry> entry = Entry::Parse(entries[index]);
        if (!entry) {
            // By its position, so that the log gives no code away.
            Log::Warning("gift code {} is malformed and is skipped", index + 1);
        } else if (entry->code == typed) {
            isCode = true;
            // The search goes on after a match; a second entry with the same code finds the mark
            // that the first has left and pays nothing.
            Redeem(*entry);
        }
    }
    if (!isCode) ToastMgr::Instance().Show("Invalid Code");
}

void GiftCodeScripts::Redeem(const Entry& entry) {
    inputField->SetText("");
    // The code itself is the key in the store, and 0 stands for not yet used.
    if (Use<Store>().GetInt(entry.code) != 0) return ToastMgr::Instance().Show("You Have Used The Code");

    kKinds.at(entry.kind).stock.Add(entry.amount);
    Use<Store>().SetInt(entry.code, 1);
    PostEvent(*this, EventID::UpdateData);

    icon->picture = iconList.at(entry.kind);
    textValue->SetNumber(entry.amount);
    panelGift->SetActive(true);
}

}  // namespace frostrow
