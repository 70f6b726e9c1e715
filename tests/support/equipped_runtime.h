#pragma once

#include <string>

#include "engine/ports/settings.h"
#include "support/fake_ports.h"
#include "support/scripted_services.h"
#include "support/test_runtime.h"

namespace frostrow {

// Making one gives the current runtime a fake or scripted port of every kind but the network's.
struct TestPorts {
    Settings& settings = Runtime::Current().Provide<Settings>(std::make_shared<Settings>(Use<Assets>()));
    FakeDevice& device = ProvideFake<Device, FakeDevice>();
    FakeSpeaker& speaker = ProvideFake<Speaker, FakeSpeaker>();
    ScriptedHttp& http = ProvideFake<Http, ScriptedHttp>();
    ScriptedPictures& pictures = ProvideFake<PictureDecoder, ScriptedPictures>();
    ScriptedRemoteConfig& remote = ProvideFake<RemoteConfig, ScriptedRemoteConfig>();
    ScriptedAnalytics& analytics = ProvideFake<Analytics, ScriptedAnalytics>();
    ScriptedReview& review = ProvideFake<Review, ScriptedReview>();
    ScriptedAds& ads = ProvideFake<AdMediation, ScriptedAds>();
    ScriptedSocialLogin& social = ProvideFake<SocialLogin, ScriptedSocialLogin>();
    ScriptedBackend& backend = ProvideFake<Backend, ScriptedBackend>();

    // Has the fetch, which takes the first three frames, bring a record with these members.
    void ServeRecord(std::string json) { remote.served["apiInfor_android"] = std::move(json); }
};

// Gives the current runtime those ports and the lasting objects, as if it had booted.
TestPorts EquipRuntime();

// A rewarded video is ready after this much game time. It then earns its reward in one frame.
inline constexpr float kUntilAdsAreReady = 1.2f;

// The fixture of tests that need audio, wipes, toasts or any service.
class EquippedTest : public RuntimeTest {
protected:
    // The toast that is showing, or the empty text.
    static std::string Toast();

    TestPorts ports = EquipRuntime();
};

}  // namespace frostrow
