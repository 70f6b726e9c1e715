/*
 * Keeps the state of the local ads: a unit moves from `loading` to `loaded` in Poll and leaves
 * `loaded` in Show, so Poll must run for anything to become ready or be reported.
 */
#pragma once

#include <map>
#include <set>

#include "engine/ports/ad_mediation.h"
#include "engine/ports/answers.h"
#include "platform/standins/stand_in_script.h"

namespace frostrow {

// Stands in for ad mediation: every unit loads at once, and shows a card or a strip with a game tip.
class LocalAds final : public AdMediation {
public:
    explicit LocalAds(const StandInScript& script) : script(script) {}

    void SetListener(std::function<void(const AdEvent&)> newListener) override;
    void Initialise(const std::string& sdkKey, std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerAnchor anchor) override;
    void SetBannerVisible(const std::string& unit, bool visible) override;
    void Poll() override;

private:
    void Display(AdEvent ad);
    void Close(const AdEvent& ad);
    void Report(AdEvent ad, AdEvent::Kind kind);

    // Held by reference, so it must outlive this object, and a change of mode counts from the next
    // call.
    const StandInScript& script;
    std::function<void(const AdEvent&)> listener;
    // Asking twice for a unit before it loads leaves one entry, with the later format.
    std::map<std::string, AdFormat> loading;
    std::set<std::string> loaded;
    BannerAnchor bannerAnchor = BannerAnchor::BottomCentre;
    Answers answers;
};

}  // namespace frostrow
