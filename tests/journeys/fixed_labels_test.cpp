/*
 * Walks the same tour of pages once in the first language and once in each other one, and reports
 * texts that stayed the same although the language has no such term. Tour collects one set of
 * texts for each stop, and Untranslated compares the sets stop by stop. The language is set before
 * a tour and has to outlast the restart within it.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/localization.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

using testing::IsEmpty;

// Each language's own name is written in that language on every page.
const std::set<std::string> kLanguageNames{"English", "Português", "Русский", "Español"};

class FixedLabels : public HomeJourney {
protected:
    using Stops = std::vector<std::set<std::string>>;

    // The texts of the pages that hold fixed labels besides their terms, one set for each stop.
    Stops Tour() {
        Stops stops;
        // Waits for the page to stand still, then keeps its texts as a set, so order and
        // repetition do not matter.
        const auto stop = [this, &stops] {
            Step(1.5);
            const std::vector<std::string> texts = State().texts;
            stops.emplace_back(texts.begin(), texts.end());
        };
        ArriveAfterWin(4, 1, 3060);
        Step(3.5);
        stop();
        // Leaves the page after the win for a plain home screen, from which the other four stops
        // are reached.
        Restart();
        OpenHome();

        Tap("UIMenuController.SettingClick");
        stop();
        Tap("UIManager.ShowDefaultPage");
        Tap("UIMenuController.PlayLevelClick");
        stop();
        Tap("UIManager.ShowDefaultPage");

        Tap("UIMenuController.PVPClick");
        Tap("RoomPanel.btnCreateRoom");
        WaitForPage("Lobby");
        Tap("UILobbyController.btnSelectMode");
        Tap("UILobbyController.ChangeMode:1");
        stop();
        Tap("UILobbyController.ChangeMapOrLevel");
        stop();
        Tap("changeMap.Close");
        // Goes back to the menu, so that the next tour can begin from there.
        Tap("UILobbyController.btnLeave");
        WaitForScene("Menu");
        return stops;
    }

    // A text in words, the same as in English, that no term of the language holds: it was never translated.
    static std::vector<std::string> Untranslated(const std::string& language, const Stops& english,
                                                 const Stops& shown) {
        // Three Latin letters in a row make a word: "Play" counts, while "3060" or "x2" may look
        // the same in every language.
        static const std::regex kWord("[A-Za-z]{3,}");
        // A word that is rightly the same in both languages stands among the language's own terms
        // and is let through.
        std::set<std::string> ownTexts;
        for (const auto& [term, text] : Localization::TermsOf(language)) ownTexts.insert(text);
        std::vector<std::string> found;
        for (std::size_t stop = 0; stop < shown.size(); ++stop) {
            for (const std::string& text : shown[stop]) {
                // Stops are matched by their place in the list, so both tours must make them in
                // the same order; at throws if the English tour had fewer.
                if (english.at(stop).contains(text) && std::regex_search(text, kWord) &&
                    !ownTexts.contains(text) && !kLanguageNames.contains(text))
                    found.push_back(text);
            }
        }
        return found;
    }
};

TEST_F(FixedLabels, EveryFixedLabelIsInThePlayersLanguage) {
    OpenHome();
    const std::vector<std::string> languages = Localization::Languages();
    // The first language is the one the others are measured against, so its tour has to come
    // first.
    Localization::SetLanguage(languages.front());
    const Stops english = Tour();
    for (const std::string& language : languages) {
        if (language == languages.front()) continue;
        Localization::SetLanguage(language);
        const Stops shown = Tour();
        // Ends the test here if the tours differ in length, since the comparison relies on equal
        // places.
        ASSERT_EQ(shown.size(), english.size());
        EXPECT_THAT(Untranslated(language, english, shown), IsEmpty()) << language;
    }
}

}  // namespace
}  // namespace frostrow
