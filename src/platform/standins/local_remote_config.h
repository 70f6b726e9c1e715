#pragma once

#include <filesystem>

#include "engine/ports/answers.h"
#include "engine/ports/remote_config.h"
#include "platform/standins/stand_in_script.h"

namespace frostrow {

// Stands in for remote configuration. The value of each key that has a default is the text of KEY.json in
// a folder, or else below an https address. Either may be empty.
class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(std::filesystem::path folder, std::string address, const StandInScript& script);

    void CheckDependencies(std::function<void(Dependencies)> done) override;
    void SetDefaults(Values values) override { defaults = std::move(values); }
    void Fetch(std::function<void(Task)> done) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate() override { active = fetched; }
    std::string Value(const std::string& key) const override;
    void Poll() override { answers.Deliver(); }

private:
    void Download(const std::string& key);
    void FinishOne();

    std::filesystem::path folder;
    std::string address;
    const StandInScript& script;
    Values defaults;
    Values fetched;
    Values active;

    FetchInfo lastFetch;
    int unfinished = 0;
    bool downloadFailed = false;
    std::function<void(Task)> onFetched;
    Answers answers;
};

}  // namespace frostrow
