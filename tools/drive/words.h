#pragma once

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "drive/drive.h"

namespace frostrow {

// A command line, read from left to right. A word that is missing or wrong throws DriveError.
class Words final {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest.empty(); }
    std::string Word();
    // The remainder of the line, spaces included; it may be empty.
    std::string Rest() { return std::string(std::exchange(rest, {})); }

    template <class T>
    T Number() {
        const std::string word = Word();
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || *end != '\0' || !std::isfinite(number)) Refuse(word, "a number in range");
        return number;
    }

    // The value that goes with the next word.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string word = Word();
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            names.append(names.empty() ? "" : "|").append(name);
        }
        Refuse(word, names);
    }

private:
    [[noreturn]] static void Refuse(std::string_view word, std::string_view expected);
    void SkipSpace();

    std::string_view rest;
};

}  // namespace frostrow
