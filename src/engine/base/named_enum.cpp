/*
 * Skips one space per index and stops at the comma, so index 1 of "One, Two" gives "Two".
 */
#include "engine/base/named_enum.h"

namespace frostrow {

std::string_view NameInList(std::string_view list, int index) {
    for (; index > 0; --index) {
        const std::size_t space = list.find(' ');
        if (space == list.npos) return {};
        list.remove_prefix(space + 1);
    }
    return list.substr(0, list.find(','));
}

}  // namespace frostrow
