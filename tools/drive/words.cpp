/*
 * Reads a command line by shrinking a view of it, so the line's text must outlive the `Words`.
 */
#include "drive/words.h"

namespace frostrow {

namespace {

constexpr std::string_view kSpace = " \t\r";

}  // namespace

Words::Words(std::string_view line) : rest(line.substr(0, line.find('\r'))) { SkipSpace(); }

std::string Words::Word() {
    if (AtEnd()) throw DriveError("the line ends too soon");
    std::string word(rest.substr(0, rest.find_first_of(kSpace)));
    rest.remove_prefix(word.size());
    SkipSpace();
    return word;
}

void Words::Refuse(std::string_view word, std::string_view expected) {
    throw DriveError(fmt::format("expected {}, not \"{}\"", expected, word));
}

// When only spaces are left, the search gives `npos`, and `min` turns that into the whole length.
void Words::SkipSpace() { rest.remove_prefix(std::min(rest.find_first_not_of(kSpace), rest.size())); }

}  // namespace frostrow
