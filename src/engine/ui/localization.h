#pragma once

#include <map>
#include <string>
#include <vector>

// Texts by term, from assets/text. The key `title` of the table `[pause]` is the term "pause.title".
namespace frostrow::Localization {

using Parameters = std::map<std::string, std::string>;
using Terms = std::map<std::string, std::string, std::less<>>;

// In the order of text/languages.toml. The first is the one that the others fall back on.
std::vector<std::string> Languages();
// The stored choice; else the device's language, if the game has it; else the first.
const std::string& CurrentLanguage();
// Both also know a language by its name without the region in brackets.
bool HasLanguage(std::string_view name);
// Stores the choice. Labels follow at once. An unknown name changes nothing.
void SetLanguage(std::string_view name);

// The term's text with each {NAME} replaced. An unknown term is logged and stands for itself.
std::string Text(std::string_view term, const Parameters& parameters = {});
bool HasTerm(std::string_view term);
// All that a language's own file holds.
const Terms& TermsOf(std::string_view language);

}  // namespace frostrow::Localization
