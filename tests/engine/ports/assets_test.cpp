/*
 * Reads a folder ahead, then changes the disk behind the back of Assets, so that each Find shows
 * whether its answer came from memory, from the disk or from an override.
 */
#include "engine/ports/assets.h"

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace frostrow {
namespace {

TEST(AssetsTest, WhatWasReadAheadIsServedWithoutTheDiskAndOverridesStillWin) {
    const TempFolder folder;
    const auto write = [&folder](const std::string& path, const std::string& content) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << content;
    };
    // Each file holds its own path, so a found text tells which file it came from.
    for (const char* path : {"art/ui/panel.svg", "art/hero.svg", "art/gone.svg", "levels/level_1.toml"}) {
        write(path, path);
    }
    Assets assets(folder.Path());
    assets.Override("art/hero.svg", "another hero");
    assets.ReadAhead("art");
    // Far longer than a few small files take.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // From here on panel.svg can come from memory alone, while level_1.toml, outside the folder
    // read ahead, must show its new content.
    std::filesystem::remove_all(folder / "art");
    write("levels/level_1.toml", "changed");
    // This file was read ahead too, so withholding has to hide even what is in memory.
    assets.Withhold("art/gone.svg");

    EXPECT_EQ(assets.Find("art/ui/panel.svg"), "art/ui/panel.svg");
    EXPECT_EQ(assets.Find("art/hero.svg"), "another hero");
    EXPECT_EQ(assets.Find("art/gone.svg"), std::nullopt);
    EXPECT_EQ(assets.Find("art/absent.svg"), std::nullopt);
    EXPECT_EQ(assets.Find("levels/level_1.toml"), "changed");
}

}  // namespace
}  // namespace frostrow
