#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/ports/assets.h"

namespace frostrow {

// The publisher's settings, by table and key, such as "app.package_id". The shipped file fixes which
// keys exist and of what type they are; asking for any other throws AssetError. No number is below zero.
class Settings final : public Port {
public:
    // The name of the file in assets/config, and of the one in the data folder that overrides it.
    static constexpr std::string_view kFileName = "publisher.toml";

    explicit Settings(const Assets& assets);

    // Takes over the values of another such file, key by key. Gives a line for each that it refused.
    std::vector<std::string> Override(std::string_view text);

    const std::string& Text(std::string_view key) const;
    int Number(std::string_view key) const;

    using Value = std::variant<int, std::string>;

private:
    template <class T>
    const T& Get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values;
};

}  // namespace frostrow
