#include "services/facade/sdk.h"

#include <fmt/ranges.h>

#include "core/data/game_data.h"
#include "core/ui/dialog.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "core/utility.h"
#include "engine/base/text.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ports/review.h"
#include "engine/ports/settings.h"
#include "engine/ports/store.h"
#include "services/ads/ads_manager.h"
#include "services/facade/store_links.h"

namespace frostrow {
namespace {

using Velkor::AdsManager;

std::string DescribeTask(RemoteConfig::Task task) {
    if (task == RemoteConfig::Task::Cancelled) return "Fetch canceled.";
    if (task == RemoteConfig::Task::Faulted) return "Fetch encountered an error.";
    return "Fetch completed successfully!";
}

// The second row of a sheet holds the app's name, an unused cell, and the three ad ids.
void ReadAdIds(const std::string& sheet, ApiInfor& record) {
    const std::vector<std::string> rows = Split(APIExtention::CorrectString(sheet), '\n');
    if (rows.size() < 2 || Split(rows[0], ',').front().empty()) return;
    const std::vector<std::string> cells = Split(rows[1], ',');
    if (cells.size() < 5 || cells[0].empty()) return;
    record.AppName = cells[0];
    record.BannerId = cells[2];
    record.InterstitialId = cells[3];
    record.RewardId = cells[4];
}

}  // namespace

const SDK::Record& SDK::ApiInfor() {
    const SDK& facade = Instance();
    return facade.fetchedRecord ? *facade.fetchedRecord : facade.AndroidApiInfor;
}

void SDK::Awake() {
    if (!CheckInstance()) return;
    Static<PageSignals>().banner.Connect(*this,
                                         [this](bool wanted) { wanted ? ShowBanner() : HideBanner(); });
    Static<PageSignals>().openStore.Connect(*this, [this] { GotoGame(); });
}

void SDK::Start() {
    if (loadingObj) loadingObj->SetActive(false);
    Use<RemoteConfig>().CheckDependencies(
        Bind([this](const RemoteConfig::Dependencies& answer) { OnDependenciesChecked(answer); }));
}

void SDK::OnDependenciesChecked(const RemoteConfig::Dependencies& dependencies) {
    if (dependencies.available) {
        InitDefault();
        FetchData();
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", dependencies.status);
    }
    Hooks().OnFirebaseInited.Emit();
}

void SDK::InitDefault() {
    RemoteConfig::Values defaults{{GetKey(), AndroidApiInfor.ToJson()}};
    Hooks().OnSetDefault.Emit(defaults);
    Use<RemoteConfig>().SetDefaults(std::move(defaults));
}

void SDK::FetchData() {
    ApiDebug("Fetching data...");
    Use<RemoteConfig>().Fetch(Bind([this](RemoteConfig::Task task) { FetchComplete(task); }));
}

void SDK::FetchComplete(RemoteConfig::Task task) {
    using Info = RemoteConfig::FetchInfo;
    ApiDebug(DescribeTask(task));
    const Info info = Use<RemoteConfig>().LastFetch();
    if (info.status == Info::Status::Success) {
        Use<RemoteConfig>().Activate();
        ApiDebug(
            fmt::format("Remote data loaded and ready (last fetch time {}).", FormatDate(info.fetchTime)));
    } else if (info.status == Info::Status::Pending) {
        ApiDebug("Latest Fetch call still pending.");
    } else if (info.reason == Info::Reason::Throttled) {
        ApiDebug("Fetch throttled until " + FormatDate(info.throttledUntil));
    } else if (info.reason == Info::Reason::Error) {
        ApiDebug("Fetch failed for unknown reason");
    }

    Hooks().OnFetchCompleted.Emit();
    InitAPI();
}

void SDK::InitAPI() {
    ParseRecord();
    Use<Store>().SetText("group_id", ApiInfor().group_id);
    Log::SetEnabled(ApiInfor().IsEnableDebug);
    if (CheckInfoApp()) AdsManager::Instance().Init(ApiInfor());
}

std::string SDK::ReadRemoteText(const std::string& key) {
    std::string text = APIExtention::CorrectString(Use<RemoteConfig>().Value(key));
    ApiDebug(fmt::format("FirebaseRemote - key {}\n{}", key, text));
    return text;
}

void SDK::ParseRecord() {
    std::optional<ParsedApiInfor> parsed = ParseApiInfor(ReadRemoteText(GetKey()), AndroidApiInfor);
    if (!parsed) return Log::Warning("The remote record is no JSON object; the current one stays");
    if (!parsed->missing.empty()) {
        const std::string members = fmt::to_string(fmt::join(parsed->missing, ", "));
        Log::Warning("The remote record lacks {}; the defaults hold", members);
    }
    for (const std::string& member : parsed->unusable) {
        Log::Warning("The remote record's {} is unusable; the default holds", member);
    }
    fetchedRecord = std::move(parsed->record);
}

bool SDK::CheckInfoApp() {
    const auto gotoGame = Bind([this] { GotoGame(); });
    if (ApiInfor().BundleId != packageId) {
        Dialog::Instance().OpenDialog("OUT OF DATE",
                                      "This version of game is not support. Please download new version",
                                      "DOWNLOAD", gotoGame);
        return false;
    }
    if (ApiInfor().versionCode > androidVersionCode) {
        Dialog::Instance().OpenDialog("UPDATE", ApiInfor().whatNewVersion, "NO", "YES", gotoGame, {});
    }
    return true;
}

void SDK::ShowReward(AdCallback callback) {
    if (onRewardSuccess) return callback(false);
    if (!IsRewardLoaded()) {
        ToastMgr::Instance().Show("Video Ads are unavailable at the moment");
        return callback(false);
    }
    onRewardSuccess = std::move(callback);
    loadingObj->SetActive(true);
    if (!AdsManager::Instance().ShowRewardVideo(Bind([this](bool earned) { CallbackRewardVideo(earned); }))) {
        CallbackRewardVideo(false);
    }
}

void SDK::CallbackRewardVideo(bool earned) {
    loadingObj->SetActive(false);
    std::exchange(onRewardSuccess, {})(earned);
}

void SDK::ShowInter(AdCallback callback) {
    if (ApiInfor().IsUseInterstitial) {
        AdsManager::Instance().ShowInterstitial(std::move(callback));
    } else if (callback) {
        callback(false);
    }
}

void SDK::ShowBanner() {
    if (ApiInfor().IsUseBanner) AdsManager::Instance().ShowBanner();
}

void SDK::HideBanner() { AdsManager::Instance().HideBanner(); }

bool SDK::IsRewardLoaded() const { return AdsManager::Instance().IsRewardAvailable(); }

void SDK::ShowLoading(std::function<void()> done) {
    StartSequence(ShowOverlayFor(static_cast<float>(ApiInfor().TimeLoading), std::move(done)));
}

Sequence SDK::ShowOverlayFor(float seconds, std::function<void()> done) {
    loadingObj->SetActive(true);
    co_await UnscaledSeconds(seconds);
    loadingObj->SetActive(false);
    if (done) done();
}

void SDK::RateMe() {
    Use<Review>().Request([](const std::optional<std::string>& ticket) {
        if (!ticket) return;
        Use<Review>().Launch(*ticket);
        GameData::Rated.Set(true);
    });
}

void SDK::GotoGame() { StoreLinks::OpenAppPage(ApiInfor().BundleId); }

void SDK::GotoStore() { StoreLinks::OpenDeveloperPage(ApiInfor().StoreLink); }

bool SDK::IsAppInstalled(const std::string& package) {
    Log::Debug(" ********LaunchOtherApp {}", package);
    const bool installed = Use<Device>().IsAppInstalled(package);
    Log::Debug("{} {}", installed ? "**** exist" : "********* null", package);
    return installed;
}

bool SDK::HasTurnOffInternet() { return !Velkor::Utility::HasInternet(); }

void SDK::DeleteAllPlayerPref() { Use<Store>().Clear(); }

void SDK::ApiDebug(std::string_view message) { Log::Debug("[remote] {}", message); }

void SDK::LoadAdsIDFromGoogleSheet(Record record, std::function<void(const Record&)> done) {
    record.BundleId = packageId;
    Use<Http>().Get({Use<Settings>().Text("ads.id_sheet")},
                    [record, done](const HttpResponse& sheet) mutable {
                        if (sheet.Ok()) ReadAdIds(sheet.body, record);
                        done(record);
                    });
}

}  // namespace frostrow
