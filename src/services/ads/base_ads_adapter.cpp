/*
 * Builds the lists of ad units and keeps them loaded, one request at a time, from a sequence that
 * runs frame by frame. UpdateDownloadList must have filled the lists before StartAdsThread can
 * start the loop. The loop picks a unit, asks the derived adapter to load it and waits until
 * loadState changes. The service's answer comes in through OnLoadResult, and a timeout takes the
 * same way out through AdDownloadCallback. A set currentDownload means that a request is still
 * unanswered.
 */
#include "services/ads/base_ads_adapter.h"

#include "core/utility.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_manager.h"

namespace frostrow::Velkor {
namespace {

// A unit is offered for showing only this long after it became ready.
constexpr float kAdsAvailableSafeTime = 1;
// Added to the retry interval, by the number of earlier failures in a row.
constexpr std::array kAdsErrorDelayTime{0.0f, 2.0f, 4.0f, 6.0f};
constexpr std::array kLoadOrder{AdsType::RewardedVideo, AdsType::Interstitial, AdsType::Banner};

}  // namespace

void BaseAdsAdapter::StartAdsThread() {
    // A second call while the loop runs does nothing. Low-priority units alone do not start it.
    if (!loop.IsRunning() && !highPriority.empty()) loop = StartSequence(DownloadLoop());
}

// The types take turns: first units, then the placements' units, then the further ones.
void BaseAdsAdapter::UpdateDownloadList() {
    std::size_t longest = 0;
    for (const AdsType type : kLoadOrder) {
        const BaseAdapterConfig::Units& own = config.units[type];
        longest = std::max({longest, own.ids.size(), own.placements.size()});
        if (!own.ids.empty()) AddUnit(type, own.ids.front(), highPriority, true);
    }
    for (std::size_t i = 0; i < longest; ++i) {
        for (const AdsType type : kLoadOrder) {
            const auto& placements = config.units[type].placements;
            if (i < placements.size()) AddUnit(type, placements[i].second, lowPriority, false);
        }
    }
    // Starts at 1 because the first id of each type is already in the high-priority list.
    for (std::size_t i = 1; i < longest; ++i) {
        for (const AdsType type : kLoadOrder) {
            const auto& ids = config.units[type].ids;
            if (i < ids.size()) AddUnit(type, ids[i], lowPriority, true);
        }
    }
    inited = true;
}

void BaseAdsAdapter::AddUnit(AdsType type, const std::string& id, UnitList& priorityList, bool isDefault) {
    // The id is the key across all types, and one listed twice keeps the place it got first. A
    // placement's unit that is also a further id therefore stays out of the defaults.
    if (id.empty() || units.contains(id) || !AdsManager::Instance().IsAdEnabled(type)) return;
    // The map owns the handler; the lists and currentDownload hold bare pointers to it, so an
    // entry must not be erased while they are in use.
    AdStatusHandler* unit = (units[id] = CreateAdHandler(type, id)).get();
    priorityList.push_back(unit);
    if (isDefault) defaults[type].push_back(unit);
}

AdStatusHandler* BaseAdsAdapter::ReadyUnit(AdsType type, const std::string& unitId) {
    if (!unitId.empty()) {
        // A named unit that is not ready gives null; the default units do not stand in for it.
        const auto named = units.find(unitId);
        const bool ready = named != units.end() && named->second->IsAvailable(kAdsAvailableSafeTime);
        return ready ? named->second.get() : nullptr;
    }
    for (AdStatusHandler* unit : defaults[type]) {
        if (unit->IsAvailable(kAdsAvailableSafeTime)) return unit;
    }
    return nullptr;
}

AdStatusHandler* BaseAdsAdapter::FirstDefaultUnit(AdsType type) {
    return defaults[type].empty() ? nullptr : defaults[type].front();
}

Sequence BaseAdsAdapter::DownloadLoop() {
    while (true) {
        if (AdStatusHandler* unit = Utility::DelayHasInternet() ? PickDownload() : nullptr) {
            while (FullscreenAdShowing()) co_await NextFrame();
            co_await Download(unit);
        }
        co_await NextFrame();
    }
}

AdStatusHandler* BaseAdsAdapter::PickDownload() {
    // With a single failing unit the picks go unit, null, unit: the null pick clears lastPick, so
    // the unit is free again a frame later.
    const auto wanted = [this](AdStatusHandler* unit) { return !unit->IsAvailable(0) && unit != lastPick; };
    if (const auto high = std::ranges::find_if(highPriority, wanted); high != highPriority.end()) {
        return lastPick = *high;
    }

    AdStatusHandler* found = nullptr;
    for (std::size_t i = 0; i < lowPriority.size() && !found; ++i) {
        // The offset moves the starting point by one at each search: with three units and an
        // offset of 4 it begins at index 1. An empty list never reaches the division.
        AdStatusHandler* unit = lowPriority[(i + lowPriorityOffset) % lowPriority.size()];
        if (wanted(unit)) found = unit;
    }
    ++lowPriorityOffset;
    return lastPick = found;
}

Sequence BaseAdsAdapter::Download(AdStatusHandler* unit) {
    AdsManager::Debug("DownloadAd {} id {}", NameOf(unit->type), unit->id);
    // State and unit are set before the request, so that an answer given during the call itself is
    // accepted and the wait below is skipped.
    loadState = AdsLoadState::Downloading;
    currentDownload = unit;
    DownloadAd(*unit);

    const double start = Time::Now();
    while (loadState == AdsLoadState::Downloading) {
        co_await NextFrame();
        const bool overdue = Time::Now() - start >= config.AdsDownloadTimeout;
        // This sets loadState to Error, which ends the wait. A real answer that arrives later
        // finds no current download and only updates the unit's availability.
        if (overdue && currentDownload) AdDownloadCallback(unit->type, false, "timeout");
    }

    if (loadState == AdsLoadState::Error) {
        // The count is read before it is raised and capped at the last entry. With an interval of
        // 3 the waits are 3, 5, 7 and then 9 seconds, until a success resets it.
        const float extra = kAdsErrorDelayTime[std::min(errorsInARow++, kAdsErrorDelayTime.size() - 1)];
        co_await Seconds(config.AdsErrorRetryInterval + extra);
    } else {
        errorsInARow = 0;
        TrackingManager::Instance().TrackEvent(
            fmt::format("ADS_{}_DOWNLOAD", UpperCase(std::string(NameOf(unit->type)))),
            {{"value", Time::Now() - start}});
    }
}

void BaseAdsAdapter::OnLoadResult(AdsType type, const std::string& unitId, bool success,
                                  const std::string& message) {
    if (currentDownload && currentDownload->id == unitId) {
        AdDownloadCallback(type, success, message);
    } else if (const auto known = units.find(unitId); known != units.end()) {
        known->second->OnAdAvailabilityUpdate(success);
    }
}

void BaseAdsAdapter::AdDownloadCallback(AdsType type, bool success, const std::string& message) {
    // Needs a current download, which both callers check. On a mismatch the request stays open
    // until a fitting answer or the timeout, which passes the unit's own type.
    if (type != currentDownload->type) {
        AdsManager::Debug("AdDownload callback type {} does not match current download type {}", NameOf(type),
                          NameOf(currentDownload->type));
        return;
    }
    AdStatusHandler& unit = *std::exchange(currentDownload, nullptr);
    loadState = success ? AdsLoadState::Loaded : AdsLoadState::Error;
    unit.OnAdAvailabilityUpdate(success);
    if (success) {
        AdsManager::Debug("AdDownload {} id {} result success", NameOf(type), unit.id);
    } else {
        AdsManager::Debug("AdDownload {} id {} result failed: {}", NameOf(type), unit.id, message);
        TrackingManager::Instance().TrackAdsDownloadFail(type, message);
    }
}

}  // namespace frostrow::Velkor
