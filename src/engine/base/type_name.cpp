/*
 * Turns the compiler's type names into readable ones with dots.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace frostrow {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // The raw name stands in when demangling fails and gives null.
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view kOwnNamespace = "frostrow::";
    if (name.starts_with(kOwnNamespace)) name.erase(0, kOwnNamespace.size());
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, 1, '.');
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Without a dot rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace frostrow
