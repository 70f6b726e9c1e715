/*
 * Runs the start of SDK against a scripted remote record and checks which values, dialogs and ads
 * result. StartWith has to place the record before time runs; its usable members are then laid
 * over the shipped AndroidApiInfor and read through ApiInfor(). Other tests call a single method
 * of sdk without that start and look at what reaches the device, the review port or a callback.
 */
#include "services/facade/sdk.h"

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/ui/dialog.h"
#include "engine/ports/store.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Facade : public EquippedTest {
protected:
    Facade() { ports.settings.Override("links.store = 'https://store.example'"); }

    void StartWith(std::string record) {
        ports.ServeRecord(std::move(record));
        Run(kUntilAdsAreReady);
    }

    static std::string DialogTitle() { return Dialog::Existing() ? Dialog::Instance().tileText->Text() : ""; }

    SDK& sdk = SDK::Instance();
};

TEST_F(Facade, TheFetchedRecordReplacesTheShippedOneMemberByMember) {
    // coinGift is left out and a listValueSpin of one entry is refused as a whole, so both keep
    // their shipped values, while versionCode 1 is not new enough to open a dialog.
    StartWith("{\"coinRevive\": 7,\r\n \"group_id\": \"B\", \"listValueSpin\": [1], \"versionCode\": 1}");
    EXPECT_EQ(SDK::ApiInfor().coinRevive, 7);
    EXPECT_EQ(SDK::ApiInfor().coinGift, 100);
    EXPECT_EQ(SDK::ApiInfor().listValueSpin, sdk.AndroidApiInfor.listValueSpin);
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains(HasSubstr("listValueSpin is unusable")));
    EXPECT_EQ(Use<Store>().GetText("group_id"), "B");
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_EQ(DialogTitle(), "");
}

TEST_F(Facade, TheShippedWheelPaysAFewItemsAndCoinsForASkin) {
    for (std::size_t slot = 0; const valueWheel& prize : GameConfig::valueWheelSpins) {
        const int amount = SDK::ApiInfor().listValueSpin[slot++];
        const bool isItem = prize.type == ItemType::Shield || prize.type == ItemType::Energy;
        // Reads as: if it is an item, it pays 1 to 3. slot has already moved on, so a failure
        // message counts from 1.
        EXPECT_TRUE(!isItem || (amount >= 1 && amount <= 3)) << slot;
        EXPECT_TRUE(prize.type != ItemType::Skin || amount == 5000) << slot;
    }
}

TEST_F(Facade, ATextThatIsNoRecordChangesNothing) {
    // A list is valid JSON but has no named members, so the shipped record stays whole and the ads
    // still load.
    StartWith("[1, 2]");
    EXPECT_EQ(SDK::ApiInfor(), sdk.AndroidApiInfor);
    EXPECT_TRUE(sdk.IsRewardLoaded());
}

TEST_F(Facade, AThrottledFetchStillCompletesTheStart) {
    using Info = RemoteConfig::FetchInfo;
    // The fetch fails although a record is on offer: coinRevive stays at 3000 rather than 7, yet
    // the ads load.
    ports.remote.outcome = {Info::Status::Failure, Info::Reason::Throttled, {}, ports.device.now};
    StartWith(R"({"coinRevive": 7})");
    EXPECT_THAT(TakeLog(Log::Level::Debug), Contains(HasSubstr("Fetch throttled until 2026-03-14T12:00:00")));
    EXPECT_EQ(SDK::ApiInfor().coinRevive, 3000);
    EXPECT_TRUE(sdk.IsRewardLoaded());
}

TEST_F(Facade, WithoutItsDependenciesNothingIsFetchedAndNoAdShows) {
    ports.remote.dependencies = {false, "UnavailableOther"};
    // Had this record been fetched, its BundleId would have opened a dialog.
    StartWith(R"({"BundleId": "other"})");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("dependencies: UnavailableOther")));
    EXPECT_EQ(DialogTitle(), "");

    // Nor is it granted as an editor would: the game runs in none, and on no phone system.
    EXPECT_FALSE(SDK::IsEditor() || SDK::IsAndroid() || SDK::IsIOS());
    // Stays empty until the callback runs, so false proves that an answer came, and before the
    // next frame. The toast is read only after that frame.
    std::optional<bool> answer;
    sdk.ShowReward([&answer](bool earned) { answer = earned; });
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(sdk.loadingObj->IsActive());
    RunFrames();
    EXPECT_EQ(Toast(), "Video Ads are unavailable at the moment");
    EXPECT_THAT(ports.analytics.Take(), testing::IsEmpty());
}

TEST_F(Facade, ARecordForAnotherPackageStopsTheAds) {
    StartWith(R"({"BundleId": "Org.Frostrow.Game"})");
    EXPECT_EQ(DialogTitle(), "OUT OF DATE");
    EXPECT_FALSE(sdk.IsRewardLoaded());
    Dialog::Instance().OnPressOkButton();
    EXPECT_THAT(ports.device.openedUrls,
                ElementsAre("https://store.example/store/apps/details?id=Org.Frostrow.Game"));
}

TEST_F(Facade, ANewerVersionIsOnlyOffered) {
    StartWith(R"({"versionCode": 2, "whatNewVersion": "More fruit"})");
    EXPECT_EQ(DialogTitle(), "UPDATE");
    EXPECT_EQ(Dialog::Instance().messageText->Text(), "More fruit");
    EXPECT_TRUE(sdk.IsRewardLoaded());
}

TEST_F(Facade, TheDevelopersPageOpensByNumberNameOrAddress) {
    const std::string byNumber = "https://store.example/store/apps/dev?id=42";
    const std::string byName = "https://store.example/store/apps/developer?id=Owl";
    // A number and a name lead to different pages, and a full address is opened unchanged.
    for (const std::string& link : {std::string("42"), byNumber, std::string("Owl"), byName}) {
        sdk.AndroidApiInfor.StoreLink = link;
        sdk.GotoStore();
    }
    EXPECT_THAT(ports.device.openedUrls, ElementsAre(byNumber, byNumber, byName, byName));
}

TEST_F(Facade, TheGameCountsAsRatedOnlyOnceTheReviewIsLaunched) {
    // The failing round goes first, so that false is expected of a game that has not been rated
    // yet.
    for (const bool fails : {true, false}) {
        ports.review.fails = fails;
        sdk.RateMe();
        RunFrames();
        EXPECT_EQ(GameData::Rated(), !fails);
    }
    EXPECT_EQ(ports.review.launches, 1);
}

TEST_F(Facade, AdIdsComeFromTheSecondRowOfTheSheet) {
    ports.settings.Override("ads.id_sheet = 'sheet'");
    // The first row holds headings. Of the second, columns 0, 2, 3 and 4 are used and the x in
    // column 1 is passed over; the line end must not stick to the last id.
    ports.http.pages["sheet"] = "Name,,Banner,Inter,Reward\r\nFrostrow,x,b,i,r\r\n";
    ApiInfor loaded;
    sdk.LoadAdsIDFromGoogleSheet({}, [&loaded](const ApiInfor& record) { loaded = record; });
    RunFrames();
    EXPECT_EQ(loaded.AppName + loaded.BannerId + loaded.InterstitialId + loaded.RewardId, "Frostrowbir");
}

}  // namespace
}  // namespace frostrow
