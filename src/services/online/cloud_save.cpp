/*
 * Keeps a player's values in step with the account's cloud record. Each change is numbered, noted
 * in the Store as unsent and uploaded after a short delay; the note goes once the backend confirms
 * it, so a failed upload is sent again at the next login. A login waits for the backend, sends
 * what is unsent and asks for the anchor key. An existing record is then read into the local
 * values, while an account without one is first seeded from the guest's. The write numbers settle
 * whether a local value or an arriving one is newer.
 */
#include "services/online/cloud_save.h"

#include <limits>

#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/ports/device.h"
#include "engine/ports/store.h"
#include "services/facade/sdk.h"
#include "services/online/account_manager.h"
#include "services/online/login_manager.h"

namespace frostrow {
namespace {

constexpr int kTargetFrameRate = 100;
constexpr float kUploadDelay = 1.5f;
// A little longer than the seeds take to go out.
constexpr float kSeedPollSeconds = 2;
// A record without it belongs to a new account.
constexpr std::string_view kAnchorKey = GameData::LevelUnlock.key;

// A value that can be taken from the cloud, with the inclusive range it must lie in. Where no
// range is given, only negative numbers are refused.
struct RestoredValue {
    StoredValue<int> value;
    int least = 0;
    int most = std::numeric_limits<int>::max();
};

// A win unlocks the next level, and the record counts a few more levels than the map has.
constexpr int kHighestUnlock = 85;
constexpr int kDaysInLeapYear = 366;
// As long as the home screen's line to the lucky box grows.
constexpr int kLongestStarLine = 1000;
constexpr std::array<RestoredValue, 10> kRestored{{
    {GameData::LevelUnlock, 1, kHighestUnlock},
    {GameData::Day},
    {GameData::Diamond},
    {GameData::Shield},
    {GameData::Speed},
    {GameData::TotalScore},
    {GameData::SkinSelected, 0, GameConfig::NumberSkin - 1},
    {GameData::FirstDay, 0, kDaysInLeapYear},
    {GameData::Key},
    {GameData::Star, 0, kLongestStarLine},
}};

// The star records of all levels, joined.
constexpr std::string_view kStarRecordsKey = "Star_Level";

FacebookAndPlayFabManager& Account() { return FacebookAndPlayFabManager::Instance(); }

// Each account has its own list, so what one player left unsent is not uploaded to another's
// record.
std::string UnsentKey(const std::string& playerId) { return "CloudUnsent" + playerId; }

UserData LoadUnsent(const std::string& playerId) {
    return JsonView::Parse(Use<Store>().GetText(UnsentKey(playerId))).Texts();
}

void SaveUnsent(const std::string& playerId, const UserData& pairs) {
    if (pairs.empty()) return Use<Store>().Remove(UnsentKey(playerId));
    Use<Store>().SetText(UnsentKey(playerId), ToJson(pairs));
}

// Stores a value of the record under its key. False if it is out of range.
bool Restore(const std::string& key, int value) {
    for (const RestoredValue& restored : kRestored) {
        if (restored.value.key != key) continue;
        if (value < restored.least || value > restored.most) return false;
        restored.value.Set(value);
    }
    for (int skin = 1; skin < GameConfig::NumberSkin; ++skin) {
        // Only 1 unlocks a skin and any other number locks it, which matches the "1" and "0" that
        // ReadSeeds writes. A key that matches nothing here still counts as restored.
        if (key == GameData::SkinKey(skin))
            value == 1 ? GameData::UnlockSkin(skin) : GameData::UnlockSkinFalse(skin);
    }
    return true;
}

}  // namespace

bool RestoreCloudValue(const std::string& key, std::string_view text) {
    if (key == GameData::kFirstDayDate) {
        const std::optional<DateTime> date = ParseDate(text);
        if (date) GameData::SetFirstDayDate(*date);
        return date.has_value();
    }
    const std::optional<int> value = ParseInt(text);
    return value && Restore(key, *value);
}

bool RestoreStarRecords(std::string_view joined, int levels) {
    constexpr std::size_t kRecord = StarRecord{}.stars.size();
    // The whole text is checked before anything is stored, so a damaged one changes no level. An
    // empty text passes and restores nothing.
    if (joined.size() % kRecord != 0 || joined.find_first_not_of("01") != joined.npos) return false;
    const int given = static_cast<int>(joined.size() / kRecord);
    // A text with fewer records than the game has levels leaves the later levels as they are, and
    // surplus records are ignored. With records of n characters, level 4 starts at 3n.
    for (int level = 1; level <= std::min(levels, given); ++level) {
        const auto at = static_cast<std::size_t>(level - 1) * kRecord;
        GameData::SetStarLevel(LevelSceneName(level), StarRecord::Parse(joined.substr(at, kRecord)));
    }
    return true;
}

namespace {

// Gives what `read` finds among the guest's values.
template <class Read>
auto AsGuest(Read read) {
    // The flag picks the keys under which values are stored, so clearing it makes `read` see the
    // guest's. It is put back before returning, so `read` must finish its work at once and hand
    // back values, not something that reads later.
    bool& loggedOn = Static<AccountLink>().loggedOn;
    const bool before = std::exchange(loggedOn, false);
    auto found = read();
    loggedOn = before;
    return found;
}

std::string JoinStarRecords() {
    std::string joined;
    for (int level = 1; level <= SDK::ApiInfor().NumberLevel; ++level) {
        joined += GameData::GetStarLevel(LevelSceneName(level)).Text();
    }
    return joined;
}

// The cloud's form of what the player has now.
std::vector<std::pair<std::string, std::string>> ReadSeeds() {
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const StoredValue<int>& value :
         {GameData::LevelUnlock, GameData::Diamond, GameData::Shield, GameData::Speed, GameData::TotalScore,
          GameData::Day, GameData::FirstDay, GameData::Star, GameData::Key}) {
        seeds.emplace_back(value.key, std::to_string(value()));
    }
    const std::string date = Use<Store>().GetText(AccountKey(GameData::kFirstDayDate));
    // A date that is missing or cannot be parsed is left out, since RestoreCloudValue would refuse
    // it.
    if (ParseDate(date)) seeds.emplace_back(GameData::kFirstDayDate, date);
    for (int skin = 1; skin < GameConfig::NumberSkin; ++skin) {
        seeds.emplace_back(GameData::SkinKey(skin), GameData::IsUnlockedSkin(skin) ? "1" : "0");
    }
    seeds.emplace_back(kStarRecordsKey, JoinStarRecords());
    return seeds;
}

// Stores any of the account's values as the cloud holds it.
bool RestoreAccountValue(const std::string& key, std::string_view text) {
    if (key == kStarRecordsKey) return RestoreStarRecords(text, SDK::ApiInfor().NumberLevel);
    return RestoreCloudValue(key, text);
}

}  // namespace

void PlayfabDataServer::OnEnable() {
    using Callbacks = FacebookManager::Callbacks;
    Use<Device>().SetTargetFrameRate(kTargetFrameRate);
    FacebookManager::Subscribe(*this, &Callbacks::LoginSuccessCallBack, [this] { SetDataOnLogged(); });
    FacebookManager::Subscribe(*this, &Callbacks::LoginFailedCallBack, [this] { ForgetAccount(); });
    FacebookManager::Subscribe(*this, &Callbacks::LogoutSuccessCallBack, [this] { ForgetAccount(); });

    Static<AccountLink>().upload.Connect(*this, std::bind_front(&PlayfabDataServer::SetUserData, this));
    UponDisable([this] { Static<AccountLink>().upload.Disconnect(*this); });
}

void PlayfabDataServer::SetUserData(const std::string& key, const std::string& value) {
    const std::string playerId = Account().PlayFabUserId();
    // The value is noted before the delay starts, so it is not lost if the upload never goes out.
    UserData unsent = LoadUnsent(playerId);
    unsent[key] = value;
    SaveUnsent(playerId, unsent);

    // The player's id is fixed now, so a change of account during the delay cannot redirect the
    // value. Each write starts its own upload; a later one does not cancel it.
    StartSequence(DelaySetData(playerId, key, value, latestWrite[key] = ++writes));
}

Sequence PlayfabDataServer::DelaySetData(std::string playerId, std::string key, std::string value,
                                         int write) {
    co_await Seconds(kUploadDelay);
    Upload(playerId, {{key, value}}, write);
}

void PlayfabDataServer::UploadStarRecords() { SetUserData(std::string(kStarRecordsKey), JoinStarRecords()); }

std::string PlayfabDataServer::StartLevelToString() {
    std::string joined = AsGuest(JoinStarRecords);
    Log::Debug("{}", joined);
    return joined;
}

// `write` is the latest write that the data reflects: a key that was written again since stays unsent.
void PlayfabDataServer::Upload(const std::string& playerId, const UserData& data, int write,
                               Backend::Reply<> reply) {
    // The list is loaded afresh because other writes may have joined it while the request was
    // under way.
    const auto done = [=, this] {
        UserData unsent = LoadUnsent(playerId);
        for (const auto& [key, value] : data) {
            Log::Debug("Successfully updated user data: {} - value: {}", key, value);
            // If Diamond was written as 7 and again as 8, the answer to 7 leaves it unsent and the
            // answer to 8 removes it. A key left from an earlier run has no number yet, counts as
            // 0 and is removed.
            if (latestWrite[key] <= write) unsent.erase(key);
        }
        SaveUnsent(playerId, unsent);
        if (reply.done) reply.done();
    };
    const auto failed = [reply](const BackendError& error) {
        Log::Error("Got error updating user data:");
        Log::Error("{}", FacebookAndPlayFabManager::Report(error));
        if (reply.failed) reply.failed(error);
    };
    Use<Backend>().UpdateUserData(playerId, data, {Bind(done), failed});
}

void PlayfabDataServer::SetDataOnLogged() {
    ForgetAccount();
    GetAllData();
}

void PlayfabDataServer::ForgetAccount() {
    // A read-back still running belongs to the login before and must not go on into the next.
    readBack.Stop();
    isNewAccount = false;
    isCreatedAccount = false;
}

void PlayfabDataServer::GetAllData() {
    readBack.Stop();
    readBack = StartSequence(SetOnLogin());
}

Sequence PlayfabDataServer::SetOnLogin() {
    // The social login reports success before the backend has answered.
    co_await Until(FacebookAndPlayFabManager::IsLoggedOnPlayFab);
    // Writes numbered above this are newer than what is about to be read. It is set before
    // SendUnsent, so that a change made while that waits is covered too.
    readFrom = writes;
    // This must come before the reading, or the cloud's older values would replace local ones that
    // never reached it.
    co_await SendUnsent();
    co_await GetDataAfterCheck();
}

Sequence PlayfabDataServer::GetDataAfterCheck() {
    GetUserData(std::string(kAnchorKey));
    GetUserData("Day");
    while (!IsRecordKnown()) co_await NextFrame();
    // An existing record passes straight through. For a new account this holds back the other keys
    // until the seeds have arrived.
    co_await AwaitSeededRecord();

    for (const char* key : {"Diamond", "Shield", "Speed", "TotalScore"}) GetUserData(key);
    for (int skin = 1; skin < GameConfig::NumberSkin; ++skin) GetUserData(GameData::SkinKey(skin));
    for (const std::string_view key :
         {std::string_view("SkinSelected"), std::string_view("FirstDay"), std::string_view("Star"),
          std::string_view("Key"), GameData::kFirstDayDate, kStarRecordsKey}) {
        GetUserData(std::string(key));
    }
}

Sequence PlayfabDataServer::AwaitSeededRecord() {
    while (!isCreatedAccount) {
        co_await Seconds(kSeedPollSeconds);
        // The answer to the previous round's request may have come during the wait.
        if (isCreatedAccount) break;
        co_await SendUnsent();
        GetUserData(std::string(kAnchorKey));
    }
}

Sequence PlayfabDataServer::SendUnsent() {
    const std::string playerId = Account().PlayFabUserId();
    const UserData unsent = LoadUnsent(playerId);
    if (unsent.empty()) co_return;

    // Shared, because the callbacks can outlive this sequence when it is stopped.
    const auto answered = std::make_shared<bool>(false);
    const auto failed = [this, answered](const BackendError&) {
        *answered = true;
        OnFirstRequestFailed();
    };
    // The list holds the latest value of each key, so the current count is the right write number
    // for all of them.
    Upload(playerId, unsent, writes,
           {[answered] { *answered = true; }, Account().BindToSession(Bind(failed))});
    while (!*answered) co_await NextFrame();
}

void PlayfabDataServer::GetUserData(const std::string& key) {
    const auto done = [this, key](const UserData& record) {
        if (const auto found = record.find(key); found != record.end()) {
            Log::Debug("Get key: {} - {}", key, found->second);
            return GetDataSuccess(key, found->second);
        }
        Log::Debug("No key:{}", key);
        // AwaitSeededRecord asks for this key again while the seeds may still be on their way. The
        // second check keeps such an answer from seeding the account twice.
        if (key == kAnchorKey && !IsRecordKnown()) CreateDataForNewUser();
    };
    const auto failed = [this, key](const BackendError& error) {
        Log::Error("Got error retrieving user data:");
        Log::Error("{}", FacebookAndPlayFabManager::Report(error));
        // For other keys a failure only leaves the local value in place.
        if (key == kAnchorKey) OnFirstRequestFailed();
    };
    const FacebookAndPlayFabManager& account = Account();
    Use<Backend>().GetUserData(account.PlayFabUserId(),
                               {account.BindToSession(Bind(done)), account.BindToSession(Bind(failed))});
}

void PlayfabDataServer::GetDataSuccess(const std::string& key, const std::string& text) {
    // Set even if the value is skipped or refused below, because its presence alone proves the
    // record exists, and AwaitSeededRecord waits for that.
    if (key == kAnchorKey) isCreatedAccount = true;
    // With readFrom at 5, a Diamond written as 6 during the read-back stays, and the cloud's older
    // number is dropped.
    if (latestWrite[key] > readFrom) return;

    if (!RestoreAccountValue(key, text))
        return Log::Warning("The cloud's {} is unusable and not applied", key);
    PostEvent(*this, EventID::UpdateData);
    PostEvent(*this, EventID::SetDiamond);
}

void PlayfabDataServer::OnFirstRequestFailed() const {
    // Until the record is known, nobody can tell a new account from an old one, so the login is
    // given up. Later failures, such as a resend of the seeds, do not end it.
    if (!IsRecordKnown()) FacebookManager::Instance().AbandonLogin();
}

// The guest's values become the account's at once, so that play in the meantime builds on them.
void PlayfabDataServer::CreateDataForNewUser() {
    isNewAccount = true;
    // The seeds are all read before the loop begins, by which time AsGuest has put the flag back,
    // so what is restored goes to the account's keys.
    for (const auto& [key, text] : AsGuest(ReadSeeds)) {
        const int before = writes;
        RestoreAccountValue(key, text);
        // Storing a value may already have uploaded it through SetUserData, which raises the
        // count. Only if it did not is the seed sent from here.
        if (writes == before) SetUserData(key, text);
    }
    // The seeds were numbered as writes themselves. Moving the mark past them lets their read-back
    // apply, while anything the player changes from now on still wins.
    readFrom = writes;
    PostEvent(*this, EventID::UpdateData);
    PostEvent(*this, EventID::SetDiamond);
}

}  // namespace frostrow
