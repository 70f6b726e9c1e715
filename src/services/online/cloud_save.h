#pragma once

#include <map>
#include <set>
#include <string>

#include "core/singleton.h"
#include "engine/ports/backend.h"

namespace frostrow {

// The cloud save: mirrors the account's stored values to the backend, and reads them back after each login.
// The device remembers every pair until the backend has taken it, and sends what is left over before that
// account's next read-back, so an older cloud value never replaces a newer one.
class PlayfabDataServer final : public SceneSingleton<PlayfabDataServer> {
public:
    // What the read-back of the latest login found. A new account counts as created too, once its
    // seeded record has been read back.
    bool IsNewAccount() const { return isNewAccount; }
    bool IsCreatedAccount() const { return isCreatedAccount; }
    bool IsRecordKnown() const { return isNewAccount || isCreatedAccount; }

    // Uploads the pair after 1.5 s of game time.
    void SetUserData(const std::string& key, const std::string& value);
    // Uploads "Star_Level": the account's star records of all levels, joined.
    void UploadStarRecords();
    // The guest's star records, joined in the same way.
    static std::string StartLevelToString();

    // Starts the read-back.
    void GetAllData();

    void OnEnable() override;

private:
    void SetDataOnLogged();
    void ForgetAccount();
    Sequence DelaySetData(std::string playerId, std::string key, std::string value, int write);
    // Waits for the backend's login, and sends what the account has left unsent.
    Sequence SetOnLogin();
    // Reads the record back: first whether it is new, then the rest.
    Sequence GetDataAfterCheck();
    Sequence AwaitSeededRecord();
    Sequence SendUnsent();
    void GetUserData(const std::string& key);
    void GetDataSuccess(const std::string& key, const std::string& text);
    void OnFirstRequestFailed() const;
    void CreateDataForNewUser();

    void Upload(const std::string& playerId, const UserData& data, int write, Backend::Reply<> reply = {});

    bool isNewAccount = false;
    bool isCreatedAccount = false;
    SequenceHandle readBack;
    // Numbers the writes of this run, and holds the latest one's number for each key.
    int writes = 0;
    std::map<std::string, int> latestWrite;
    // The number of the last write before the read-back began, or of the last seed. What was written later
    // is newer than anything read back, and the record's value is not applied over it.
    int readFrom = 0;
};

// Stores one of the account's values as the cloud holds it. False, with nothing changed, when the text is
// no number or the number is out of that value's range; a key that is no such value changes nothing.
bool RestoreCloudValue(const std::string& key, std::string_view text);
// Stores the star records of levels 1 to `levels` from the cloud's form, in which they are joined. False,
// with nothing changed, when the text is not made of such records.
bool RestoreStarRecords(std::string_view joined, int levels);

}  // namespace frostrow
