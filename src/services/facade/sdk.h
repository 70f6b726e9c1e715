#pragma once

#include <functional>
#include <string>

#include "core/data/api_infor.h"
#include "core/singleton.h"
#include "engine/ports/remote_config.h"

namespace frostrow {

// The game's one way to its outside services. As it starts, it fetches the remote record, checks the
// version and starts the ads. It outlasts scenes, so a callback that captures a component must go
// through that component's Bind.
class SDK final : public SceneSingleton<SDK> {
public:
    using Record = frostrow::ApiInfor;
    using AdCallback = std::function<void(bool)>;

    // Each is raised once in a run; whoever connects later is not called.
    struct StartUpHooks {
        Signal<> OnFirebaseInited;
        // To add defaults of one's own.
        Signal<RemoteConfig::Values&> OnSetDefault;
        // However the fetch ended, and before the record is parsed.
        Signal<> OnFetchCompleted;
    };

    Ref<Object> loadingObj;
    std::string Prefix;
    std::string packageId;
    int androidVersionCode = 0;
    // The shipped record: the live one until the fetch, and the default of whatever that lacks.
    Record AndroidApiInfor;

    // The live record. Keep no copy: the fetch replaces it.
    static const Record& ApiInfor();
    static StartUpHooks& Hooks() { return Static<StartUpHooks>(); }
    // The remote key of the record.
    std::string GetKey() const { return Prefix + "apiInfor_android"; }
    // The remote text under a key, without carriage returns.
    static std::string ReadRemoteText(const std::string& key);

    // Calls back exactly once, with true only if the reward was earned. Without a video, or while an
    // earlier request is open, that is at once.
    void ShowReward(AdCallback callback);
    // Calls back exactly once, when the game may go on: with true after an interstitial was closed.
    void ShowInter(AdCallback callback = {});
    void ShowBanner();
    void HideBanner();
    bool IsRewardLoaded() const;
    // Shows the loading overlay for the record's TimeLoading.
    void ShowLoading(std::function<void()> done = {});

    // Sets GameData::Rated once the store's review flow is launched.
    void RateMe();
    // Open the store's page of this game and of its developer.
    void GotoGame();
    void GotoStore();

    // Where the game runs: on the desktop, which is neither phone system nor an engine's editor.
    static constexpr bool IsAndroid() { return false; }
    static constexpr bool IsIOS() { return false; }
    static constexpr bool IsEditor() { return false; }
    static bool IsAppInstalled(const std::string& package);
    static bool HasTurnOffInternet();
    static void DeleteAllPlayerPref();
    static void ApiDebug(std::string_view message);
    // Gives the record back with its app name and ad ids filled in from the publisher's sheet.
    void LoadAdsIDFromGoogleSheet(Record record, std::function<void(const Record&)> done);

    void Awake() override;
    void Start() override;

private:
    void OnDependenciesChecked(const RemoteConfig::Dependencies& dependencies);
    void InitDefault();
    void FetchData();
    void FetchComplete(RemoteConfig::Task task);
    void InitAPI();
    void ParseRecord();
    bool CheckInfoApp();
    void CallbackRewardVideo(bool earned);
    Sequence ShowOverlayFor(float seconds, std::function<void()> done);

    std::optional<Record> fetchedRecord;
    AdCallback onRewardSuccess;
};

}  // namespace frostrow
