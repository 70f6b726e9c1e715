// The game asks for pictures, sounds, animations and terms by name. These find every name that the code
// spells out, and every picture that a level of each theme lays out, in the shipped assets; and every
// text in every language, with the same parameters as in English and a glyph of the font for each
// character.

#include <fstream>
#include <regex>

#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/data/game_config.h"
#include "engine/anim/rig_data.h"
#include "engine/base/utf8.h"
#include "engine/ui/localization.h"
#include "meta/skins/wardrobe.h"
#include "platform/draw/picture_library.h"
#include "platform/folders.h"
#include "play/rules/level_file.h"
#include "scenes/level/board_layout.h"
#include "support/journey.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

const Assets kAssets("assets");

struct Mention {
    // Where the code spells it, as "src/scenes/menu/home_page.cpp:53".
    std::string place;
    // The groups of the pattern, the whole match first.
    std::vector<std::string> groups;
};

// Every match of the pattern in the game's code.
std::vector<Mention> MentionsInCode(const std::regex& pattern) {
    std::vector<Mention> mentions;
    std::set<fs::path> files(fs::recursive_directory_iterator("src"), {});
    for (const fs::path& file : files) {
        std::ifstream stream(file);
        std::string line;
        for (int number = 1; std::getline(stream, line); ++number) {
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                Mention& mention = mentions.emplace_back(fmt::format("{}:{}", file.string(), number));
                for (const auto& group : *match) mention.groups.push_back(group);
            }
        }
    }
    return mentions;
}

// "Reward in {SECONDS}" has the parameters {"SECONDS"}.
std::set<std::string> ParametersOf(const std::string& text) {
    static const std::regex kParameter(R"(\{([A-Z_]+)\})");
    std::set<std::string> names;
    for (std::sregex_iterator match(text.begin(), text.end(), kParameter), end; match != end; ++match)
        names.insert((*match)[1]);
    return names;
}

class ShippedTexts : public RuntimeTest {
protected:
    const Localization::Terms& english = Localization::TermsOf(Localization::Languages().front());
};

TEST_F(ShippedTexts, EveryLanguageHasEveryTermWithTheSameParameters) {
    ASSERT_EQ(Localization::Languages().size(), 4);
    for (const std::string& language : Localization::Languages()) {
        const Localization::Terms& terms = Localization::TermsOf(language);
        for (const auto& [term, text] : english) {
            const auto found = terms.find(term);
            if (found == terms.end()) {
                ADD_FAILURE() << language << " has no term " << term;
                continue;
            }
            EXPECT_EQ(ParametersOf(found->second), ParametersOf(text)) << language << ": " << term;
            EXPECT_FALSE(found->second.empty()) << language << ": " << term;
        }
        for (const auto& entry : terms)
            EXPECT_TRUE(english.contains(entry.first)) << language << ": " << entry.first;
    }
}

TEST_F(ShippedTexts, TheFontHasAGlyphForEveryCharacter) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(ShippedFiles::Locate().font.c_str(), 20);
    ASSERT_NE(font, nullptr);
    for (const std::string& language : Localization::Languages()) {
        for (const auto& [term, text] : Localization::TermsOf(language)) {
            for (const char32_t character : Utf8::Decode(text)) {
                if (character == '\n') continue;
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, character))
                    << language << ": " << term << " needs U+"
                    << fmt::format("{:04X}", static_cast<unsigned>(character));
            }
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

// The home screen, the level map, the room list and the lobby name a level with the same word, in one of
// its forms: "FASE 12" on the home screen and "Fase 12" on the map, never "Nível 12".
TEST_F(ShippedTexts, NameALevelWithOneWordInEachLanguage) {
    const std::map<std::string, std::vector<std::string>> kWordForALevel = {
        {"English (United States)", {"level", "Level", "LEVEL"}},
        {"Portuguese (Brazil)", {"fase", "Fase", "FASE"}},
        {"Russian", {"уров", "Уров", "УРОВ"}},
        {"Spanish (Castilian)", {"nivel", "Nivel", "NIVEL"}},
    };
    const std::vector<std::string> kTermsThatNameALevel = {
        "LEVEL",           "home.levels",        "level_map.level",
        "room.level_map",  "lobby.choose_level", "lobby.change_level",
        "toast.MAX LEVEL", "toast.Max Level",
    };
    for (const std::string& language : Localization::Languages()) {
        const std::vector<std::string>& forms = kWordForALevel.at(language);
        const Localization::Terms& terms = Localization::TermsOf(language);
        for (const std::string& term : kTermsThatNameALevel) {
            const std::string& text = terms.at(term);
            EXPECT_TRUE(std::ranges::any_of(
                forms, [&](const std::string& form) { return text.find(form) != std::string::npos; }))
                << language << ": " << term << " is \"" << text << "\"";
        }
    }
}

// A term is written as Term{"pause.title"}, given to SetTerm or Text, or named in a table as "home.play".
TEST_F(ShippedTexts, HoldEveryTermThatTheCodeNames) {
    std::set<std::string> sections;
    for (const auto& entry : english) {
        if (const std::size_t dot = entry.first.find('.'); dot != std::string::npos)
            sections.insert(entry.first.substr(0, dot));
    }
    // What follows the name rules out a term that is put together, such as "tutorial." + step.
    const std::regex kTerm(R"re((?:Term\{|SetTerm\(|Localization::Text\()"([^"{}]+)"\s*[,)}])re");
    // A settings key is read with Text() from a Settings.
    const std::regex kDotted(R"re((\.Text\()?"([a-z_]+\.[a-z_0-9]+)")re");
    std::vector<std::pair<std::string, std::string>> terms;
    for (const Mention& mention : MentionsInCode(kTerm)) terms.emplace_back(mention.groups[1], mention.place);
    for (const Mention& mention : MentionsInCode(kDotted)) {
        const std::string& name = mention.groups[2];
        if (mention.groups[1].empty() && sections.contains(name.substr(0, name.find('.'))))
            terms.emplace_back(name, mention.place);
    }
    EXPECT_GT(terms.size(), 150);
    for (const auto& [term, place] : terms)
        EXPECT_TRUE(english.contains(term)) << place << " names the term " << term;
}

std::vector<std::string> Complaints(const std::function<void(PictureLibrary&)>& look) {
    std::vector<std::string> complaints;
    PictureLibrary library(kAssets, [&complaints](const std::string& line) { complaints.push_back(line); });
    look(library);
    return complaints;
}

TEST(ShippedPictures, HoldEveryPictureThatTheCodeNames) {
    std::string folders;
    for (const auto& entry : fs::directory_iterator("assets/art")) {
        if (entry.is_directory()) folders += (folders.empty() ? "" : "|") + entry.path().filename().string();
    }
    const std::regex kPicture("\"((?:" + folders + ")/[a-z0-9_/]+(?:@[a-z0-9_]+)?)\"");
    const std::vector<Mention> mentions = MentionsInCode(kPicture);
    EXPECT_GT(mentions.size(), 200);
    const std::vector<std::string> complaints = Complaints([&](PictureLibrary& library) {
        for (const Mention& mention : mentions) {
            EXPECT_TRUE(library.Find(mention.groups[1]))
                << mention.place << " names the picture " << mention.groups[1];
        }
    });
    EXPECT_THAT(complaints, IsEmpty());
}

using ShippedThemes = RuntimeTest;

TEST_F(ShippedThemes, HoldEveryPictureThatTheirLevelsLayOut) {
    std::set<std::string> pictures;
    for (const auto& file : fs::directory_iterator("assets/levels")) {
        const BoardLayout layout(LoadLevel(kAssets, file.path().stem().string()));
        for (const BoardPiece& piece : layout.ground) pictures.insert(piece.picture);
        for (const std::vector<BoardPiece>& row : layout.rows) {
            for (const BoardPiece& piece : row) pictures.insert(piece.picture);
        }
    }
    for (const std::string_view theme : kThemeNames) {
        EXPECT_TRUE(std::ranges::any_of(pictures, [&](const std::string& picture) {
            return picture.ends_with(fmt::format("@{}", theme));
        })) << theme;
    }
    const std::vector<std::string> complaints = Complaints([&](PictureLibrary& library) {
        for (const std::string& picture : pictures) EXPECT_TRUE(library.Find(picture)) << picture;
    });
    EXPECT_THAT(complaints, IsEmpty());
}

TEST(ShippedSounds, HoldARecipeForEverySoundThatTheCodeNames) {
    const std::vector<Mention> mentions =
        MentionsInCode(std::regex(R"re((?:PlaySound|Shot|PlayMusic)\("([^"]+)"\))re"));
    EXPECT_GT(mentions.size(), 15);
    for (const Mention& mention : mentions) {
        EXPECT_TRUE(kAssets.Find("sounds/" + mention.groups[1] + ".toml"))
            << mention.place << " names the sound " << mention.groups[1];
    }
}

// The catalogue of the running game, where a name that it lacks would play nothing at all.
class ShippedCatalogue : public Journey {};

TEST_F(ShippedCatalogue, PlaysEveryNamedSoundAndEachSkinsVoice) {
    WaitForScene("Login");
    const GameTool::AudioManager& audio = GameTool::AudioManager::Instance();
    for (const GameTool::Sound& sound : audio.sounds)
        EXPECT_TRUE(kAssets.Find("sounds/" + sound.clips.at(0) + ".toml")) << sound.name;
    for (const Mention& mention : MentionsInCode(std::regex(R"re((?:PlaySound|Shot)\("([^"]+)"\))re")))
        EXPECT_TRUE(audio.GetSoundByName(mention.groups[1])) << mention.place;

    std::set<std::string> voices;
    for (int skin = 0; skin < GameConfig::NumberSkin; ++skin) {
        Wardrobe::PlayVoice(skin);
        Step(0.1);
        for (const std::string& heard : TakeHeard().sounds) voices.insert(heard);
    }
    EXPECT_EQ(voices.size(), GameConfig::NumberSkin);
    for (int skin = 0; skin < GameConfig::NumberSkin; ++skin)
        EXPECT_TRUE(LoadRig(kAssets, "hero").skins.contains(std::to_string(skin))) << skin;
}

// A rig on a page is written AddRig(parent, "hero", "win", ...).
TEST(ShippedRigs, HoldEveryAnimationThatAPageNames) {
    const std::vector<Mention> mentions =
        MentionsInCode(std::regex(R"re(AddRig\([^;]*?"([a-z_]+)",\s*"([^"]+)")re"));
    EXPECT_GT(mentions.size(), 5);
    for (const Mention& mention : mentions) {
        const std::string& rig = mention.groups[1];
        const std::string& animation = mention.groups[2];
        EXPECT_TRUE(LoadRig(kAssets, rig).animations.contains(animation))
            << mention.place << " names the animation " << animation << " of " << rig;
    }
}

}  // namespace
}  // namespace frostrow
