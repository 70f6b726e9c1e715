#pragma once

#include <filesystem>

namespace frostrow {

// An empty folder that goes, with all in it, at the end of the test.
class TempFolder final {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace frostrow
