/*
 * Converts star records to and from text; Parse checks the length and every character before it
 * sets a star, so "1x1" yields none, not two.
 */
#include "core/data/star_record.h"

namespace frostrow {

StarRecord StarRecord::Parse(std::string_view text) {
    StarRecord record;
    if (text.size() != record.stars.size() || text.find_first_not_of("01") != text.npos) return record;
    for (std::size_t i = 0; i < text.size(); ++i) record.stars[i] = text[i] == '1';
    return record;
}

std::string StarRecord::Text() const {
    std::string text;
    for (const bool earned : stars) text += earned ? '1' : '0';
    return text;
}

}  // namespace frostrow
