#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace frostrow {

namespace Velkor::Utility {

// Whether the device reports any network at all.
bool HasInternet();
// The same, asked of the device at most once in three seconds.
bool DelayHasInternet();
const std::string& GetUDID();

}  // namespace Velkor::Utility

namespace APIExtention {

// The text without its carriage returns.
std::string CorrectString(std::string text);

// Shuffles the list into one cycle, so that no element keeps its place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        std::swap(list[i], list[Random::Shared().Range(0, i)]);
    }
}

}  // namespace APIExtention

// A name of more than `limit` characters becomes its first limit - 2 and "...". A limit below 2 cuts nothing.
std::string ShortenName(const std::string& name, int limit);

}  // namespace frostrow
