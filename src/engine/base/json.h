#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace frostrow {

// Reads JSON that comes from outside. Nothing throws: whatever is absent, malformed or of another type
// reads as empty.
class JsonView {
public:
    static JsonView Parse(std::string_view text);

    JsonView operator[](const std::string& member) const;
    std::vector<JsonView> Elements() const;
    std::string Text() const;
    bool Flag() const;
    // The members of an object that are texts.
    std::map<std::string, std::string> Texts() const;

private:
    std::shared_ptr<const nlohmann::json> value;
};

// One JSON object on one line. Bytes that are no UTF-8 are replaced.
std::string ToJson(const std::map<std::string, std::string>& texts);

}  // namespace frostrow
