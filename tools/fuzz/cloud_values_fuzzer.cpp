// Restores any pairs of key and text as the cloud's values of an account: one a line, with a tab
// between key and text. What is restored stays inside the ranges that the game relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "engine/base/text.h"
#include "engine/ports/store.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "services/online/cloud_save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace frostrow;
    Runtime runtime(1);
    const Runtime::Scope scope(runtime);
    Log::SetConsole(nullptr);
    runtime.Provide<Store>(std::make_shared<Store>());

    // As many as the shipped record counts.
    constexpr int kLevels = 84;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : Split(std::string(input), '\n')) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string key = line.substr(0, tab);
        const std::string_view text = std::string_view(line).substr(tab + 1);
        key == "Star_Level" ? RestoreStarRecords(text, kLevels) : RestoreCloudValue(key, text);
    }

    const bool sound = GameData::LevelUnlock() >= 1 && GameData::Diamond() >= 0 && GameData::Shield() >= 0 &&
                       GameData::Speed() >= 0 && GameData::TotalScore() >= 0 &&
                       GameData::SkinSelected() >= 0 && GameData::SkinSelected() < GameConfig::NumberSkin &&
                       GameData::Key() >= 0 && GameData::Star() >= 0;
    if (!sound) std::abort();
    return 0;
}
