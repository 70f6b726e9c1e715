/*
 * Builds the objects that outlast scenes, from recipes that BuildLastingObjects hands to
 * Object::Instantiate. The services share one canvas object: FurnishServices fetches the settings
 * once, and its helpers fill in the facade and the account parts from them. The settings and the
 * assets must be in place before the call.
 */
#include "scenes/lasting/lasting_objects.h"

#include "core/audio/audio_manager.h"
#include "engine/ports/settings.h"
#include "scenes/lasting/achievement_registry.h"
#include "scenes/lasting/local_screens.h"
#include "scenes/lasting/overlays.h"
#include "scenes/promotion.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/orvo_analytic.h"
#include "services/analytics/tracking_manager.h"
#include "services/facade/sdk.h"
#include "services/online/account_manager.h"
#include "services/online/cloud_save.h"
#include "services/online/login_manager.h"

namespace frostrow {
namespace {

// Each is also the name of its recipe in assets/sounds. The last eleven are the voices of the skins.
constexpr std::array kSounds{"button",   "eatFruit",   "createIce",   "destroyIce", "break_ice", "die",
                             "Smile",    "CollectKey", "StarGet",     "BonusStar",  "Addcoin",   "Fade",
                             "wheel",    "win",        "achievement", "Pink",       "Cone",      "Cherry",
                             "Player8",  "Player9",    "Player10",    "Player11",   "Matcha",    "Chocolate",
                             "Prestige", "Special"};

void FurnishAudio(Object& object) {
    object.name = "Audio";
    // Audio has no canvas, so it adds by hand what MakeLastingCanvas gives the services.
    object.Add<KeepAcrossScenes>();
    AudioManager& audio = object.Add<AudioManager>();
    for (const char* name : kSounds) audio.sounds.push_back({name, {name}});
    audio.tracks = {{"BackGround", "BackGround"}};
}

// Starts from the shipped JSON and lays three settings over it, so whatever the file says for the
// package id, the fan page or the policy is replaced. A file that doesn't parse, or that has any
// unusable entry, throws; the error names just the first such entry.
ApiInfor ShippedRecord(const Settings& settings) {
    constexpr const char* kFile = "config/record.json";
    const std::optional<ParsedApiInfor> parsed = ParseApiInfor(Use<Assets>().Read(kFile));
    if (!parsed) throw AssetError(kFile, 0, "expected a JSON object");
    if (!parsed->unusable.empty()) throw AssetError(kFile, 0, parsed->unusable.front() + " is unusable");

    ApiInfor record = parsed->record;
    record.BundleId = settings.Text("app.package_id");
    record.urlFacePage = settings.Text("links.fan_page");
    record.urlPolicy = settings.Text("links.privacy_policy");
    return record;
}

void AddFacade(Object& canvas, const Settings& settings) {
    SDK& facade = canvas.Add<SDK>();
    facade.loadingObj = AddLoadingOverlay(canvas);
    facade.Prefix = settings.Text("remote.key_prefix");
    facade.packageId = settings.Text("app.package_id");
    facade.androidVersionCode = settings.Number("app.version_code");
    facade.AndroidApiInfor = ShippedRecord(settings);
}

void AddAccount(Object& object, const Settings& settings) {
    auto& account = object.Add<FacebookAndPlayFabManager>();
    account.PlayFabTitleId = settings.Text("backend.title_id");
    // Filled by position, so the order here must follow the fields: address, title, description,
    // picture.
    account.shareContent = {settings.Text("share.url"), settings.Text("share.title"),
                            settings.Text("share.description"), settings.Text("share.picture_url")};
    object.Add<PlayfabDataServer>();
    object.Add<FacebookManager>();
}

void FurnishServices(Object& canvas) {
    const Settings& settings = Use<Settings>();
    // One below the ad card's order, so that the loading overlay on this canvas lies under an open
    // card.
    MakeLastingCanvas(canvas, "Services", Order::kAd - 1);
    AddFacade(canvas, settings);
    canvas.Add<OrvoAnalytic>();
    canvas.Add<Velkor::TrackingManager>();
    canvas.Add<Velkor::ValueDictionaryTracking>();
    canvas.Add<Velkor::AdsManager>().config = Velkor::BaseAdapterConfig::From(settings);
    AddAccount(canvas, settings);
}

}  // namespace

void BuildLastingObjects() {
    // Registers the recipe under its name; no dialog is built here.
    Resources::Add("Dialog", FurnishDialog);
    // Provided before the loop, so that the screens are already there when the services are built.
    Runtime::Current().Provide<StandInScreens>(std::make_shared<LocalScreens>());
    // Run in this order. FurnishServices can throw on a bad record, and nothing here catches that,
    // so the promotions and achievements after it would not be built.
    for (const auto furnish : {FurnishAudio, FurnishWipe, FurnishToasts, FurnishServices, FurnishPromotions,
                               FurnishAchievements}) {
        Object::Instantiate(furnish);
    }
}

}  // namespace frostrow
