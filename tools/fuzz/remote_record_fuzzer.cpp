// Reads any text as the remote record. Whatever it takes from the text must survive being written out
// again, since the defaults reach the remote service that way, and read again it must hold nothing
// unusable: so every amount that it took lies within the range of its kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/data/api_infor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace frostrow;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ParsedApiInfor> parsed = ParseApiInfor(text);
    if (!parsed) return 0;

    const std::optional<ParsedApiInfor> again = ParseApiInfor(parsed->record.ToJson());
    if (!again || again->record != parsed->record || !again->unusable.empty()) std::abort();
    return 0;
}
