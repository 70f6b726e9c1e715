// Reads any text as a level file: it is a sound level or an AssetError, and nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ports/assets.h"
#include "play/rules/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        frostrow::ParseLevel(text, "fuzzed");
    } catch (const frostrow::AssetError&) {
    }
    return 0;
}
