/*
 * Applies each language in turn from the language page of a running game and compares the words on
 * screen with that language's terms, then restarts the game and checks that the last one applied
 * is still in use.
 */
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/ui/localization.h"
#include "support/journey.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::Not;

class LanguagesJourney : public Journey {
protected:
    void ReachHome() {
        GameData::IsTutorial.Set(true);
        GameData::IsTutorialMenu.Set(true);
        GameData::FirstPlayLevel.Set(true);
        WaitForPage("SelectMode");
    }

    static std::string TextOf(const std::string& language, const std::string& term) {
        return Localization::TermsOf(language).at(term);
    }
};

TEST_F(LanguagesJourney, AChosenLanguageShowsAtOnceAndStaysAfterARestart) {
    ReachHome();
    Tap("UIMenuController.SettingClick");
    Tap("UIMenuController.LanguageClick");
    WaitForPage("Language");

    const std::vector<std::string> languages = Localization::Languages();
    for (int index = 0; const std::string& language : languages) {
        // The button takes a place in the list, so index has to go up once for each language, in
        // the order of Languages().
        Tap(fmt::format("SetLanguage.ApplyLanguage:{}", index++));
        // Both the page in front and the home screen behind it, in the same frame.
        const std::vector<std::string> texts = State().texts;
        EXPECT_THAT(texts, Contains(TextOf(language, "language.title"))) << language;
        EXPECT_THAT(texts, Contains(TextOf(language, "home.shop"))) << language;
        EXPECT_THAT(texts, Contains(TextOf(language, "LEVEL") + " 1")) << language;
        // The first language's own gallery word may rightly be on screen; under the others it
        // would be text left unchanged.
        if (language != languages.front()) {
            EXPECT_THAT(texts, Not(Contains(TextOf(languages.front(), "home.gallery")))) << language;
        }
    }

    Restart();
    WaitForPage("SelectMode");
    EXPECT_EQ(Localization::CurrentLanguage(), languages.back());
    EXPECT_TRUE(Shows(TextOf(languages.back(), "home.skins")));
}

}  // namespace
}  // namespace frostrow
