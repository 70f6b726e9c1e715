/*
 * Builds the settings popup and the language popup. In the settings, each row pairs a toggle with
 * an on look and an off look, and music and sound also get a slider. Clicks and slider moves go to
 * AudioManager or VibrationSetting, and the widgets then follow each other, while SettingsManager
 * is called after each change to match the looks. In the language popup, each row carries its own
 * SetLanguage, and one UpdateTextLanguage keeps the ticks of the rows together.
 */
#include "core/audio/audio_manager.h"
#include "core/ui/buttons.h"
#include "meta/home/set_language.h"
#include "meta/home/settings_manager.h"
#include "scenes/menu/account_block.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

constexpr float kRowWidth = 700;

// Holds references only, so copies of a row still mean the same scene objects.
struct SwitchRow {
    Object& card;
    Toggle& toggle;
    Object& onLook;
    Object& offLook;
};

// The toggle shows and hides the on look. The off look is left to the settings manager.
SwitchRow AddSwitchRow(Object& column, Place place, const char* term, const char* icon, const char* offIcon,
                       bool onMeansOff) {
    // Both icons share this place, so one look stands in for the other.
    constexpr Place kIcon = TopLeft(78, -72, 84, 84);

    Object& card = AddCard(column, place);
    Object& onLook = AddPicture(card, icon, kIcon).Owner();
    Object& offLook = AddPicture(card, offIcon, kIcon).Owner();
    offLook.alpha = 0.5f;
    AddText(card, Term{term}, TopLeft(310, -72, 340, 60), Ink(44, Align::Left));
    Toggle& toggle = AddSwitch(card, TopRight(-112, -72, 160, 88), onMeansOff);
    // With onMeansOff the toggle is on when the setting is off. For music, a toggle that is on
    // gives true != true, so the on look hides; for vibration, which passes false, the same state
    // shows it. The captured references lead to scene objects and not to locals, so they hold
    // after this function returns.
    const auto dress = [&toggle, &onLook, onMeansOff] { onLook.SetActive(toggle.IsOn() != onMeansOff); };
    // Sets the look once by hand, since the signal tells only of later changes.
    dress();
    toggle.stateChanged.Connect(onLook, dress);
    return {card, toggle, onLook, offLook};
}

// The switch and the slider set the same volume, so each follows the other.
void AddVolume(const SwitchRow& row, bool isMusic) {
    Toggle& toggle = row.toggle;
    Slider& slider = AddSlider(row.card, Bottom(0, 66, kRowWidth - 70, 72));
    SliderAudio& volume = slider.Owner().Add<SliderAudio>(isMusic);
    toggle.Owner().Add<ButtonSound>().isMusic = isMusic;

    // A click reaches the audio first and the slider second, so that ShowVolume runs after the new
    // state is set.
    toggle.OnClick(isMusic ? "AudioManager.MusicOn" : "AudioManager.EffectOn", volume,
                   [&toggle, &volume, isMusic] {
                       AudioManager& audio = AudioManager::Instance();
                       isMusic ? audio.MusicOn(toggle.IsOn()) : audio.EffectOn(toggle.IsOn());
                       volume.ShowVolume();
                   });
    slider.changed.Connect(toggle, [&toggle, isMusic](float value) {
        AudioManager& audio = AudioManager::Instance();
        isMusic ? audio.ChangeMusicVolume(value) : audio.ChangeSFXVolume(value);
        // On means off here too: a slider pulled to 0 turns the toggle on, and 0.3 turns it off.
        // Only exactly 0 counts as silent.
        toggle.ShowOn(value == 0);
    });
}

void AddOptions(Object& column) {
    const SwitchRow music = AddSwitchRow(column, At(0, 205, kRowWidth, 230), "settings.music", "icon/music",
                                         "icon/music_off", true);
    const SwitchRow sound = AddSwitchRow(column, At(0, -40, kRowWidth, 230), "settings.sound", "icon/sound",
                                         "icon/sound_off", true);
    // Both looks use the same picture; the off look differs by its half alpha.
    const SwitchRow vibration = AddSwitchRow(column, At(0, -245, kRowWidth, 150), "settings.vibration",
                                             "icon/vibrate", "icon/vibrate", false);
    AddVolume(music, true);
    AddVolume(sound, false);
    VibrationSetting& option = vibration.toggle.Owner().Add<VibrationSetting>();
    // The toggle is captured by itself because the row is a local of this function, and a
    // reference to the row would dangle by the time of a click.
    vibration.toggle.OnClick("VibrationSetting.VibrationOn", option,
                             [&option, &toggle = vibration.toggle] { option.VibrationOn(toggle.IsOn()); });

    SettingsManager& looks = column.Add<SettingsManager>();
    // Fills the six looks by position: sound, music, vibration, each with the on look before the
    // off look. They all have one type, so a swapped pair would still compile.
    static_cast<SwitchLooks&>(looks) = {sound.onLook,  sound.offLook,    music.onLook,
                                        music.offLook, vibration.onLook, vibration.offLook};
    music.toggle.Calls<&SettingsManager::MusicClick>(looks);
    sound.toggle.Calls<&SettingsManager::SoundClick>(looks);
    vibration.toggle.Calls<&SettingsManager::VibrationClick>(looks);
    // A toggle also changes without a click: as the page opens, and by its slider.
    for (const SwitchRow& row : {music, sound, vibration}) {
        row.toggle.stateChanged.Connect(looks, [&looks] { looks.MatchAll(); });
    }
}

}  // namespace

void AddSettingsPage(Menu& menu) {
    const Popup popup = menu.pages.AddPopup("Setting", Term{"settings.title"}, {1490, 830});
    AddOptions(AddBox(popup.panel, "Options", At(-330, -26)));
    AddAccountBlock(popup.panel, At(370, -21, 620, 640));
}

void AddLanguagePage(Menu& menu) {
    struct Look {
        const char* flag;
        // In the language itself, so that anyone finds their own.
        const char* name;
    };
    // The entries must follow the order of kOfferedLanguages, since row i shows kLooks[i] but
    // applies kOfferedLanguages.at(i). An entry too many does not compile, but a missing one does,
    // and leaves null pointers for its row.
    constexpr std::array<Look, kOfferedLanguages.size()> kLooks{{{"icon/flag_en", "English"},
                                                                 {"icon/flag_pt", "Português"},
                                                                 {"icon/flag_ru", "Русский"},
                                                                 {"icon/flag_es", "Español"}}};

    const Popup popup =
        menu.pages.AddPopup("Language", Term{"language.title"}, {860, 830}, Pages::Closing::ToPreviousPage);
    UpdateTextLanguage& ticks = popup.page.Add<UpdateTextLanguage>();
    for (int index = 0; const Look& look : kLooks) {
        // The spread is subtracted so that the first language stands at the top.
        Object& row = AddCard(popup.panel, At(0, -26 - Spread(index, kLooks.size(), 160), 700, 146));
        Object& chosen = AddCard(row, Fill(), Tone::Green);
        AddTick(chosen, {270, 4}, 76);
        // The position in this list is the number given to the row's button below, so both must
        // grow in step.
        ticks.listCheck.emplace_back(chosen);
        AddPicture(row, look.flag, Left(94, 4, 112, 112));
        AddText(row, look.name, At(20, 4, 380, 70), Ink(50, Align::Left));

        SetLanguage& choice = row.Add<SetLanguage>(kOfferedLanguages.at(index).name);
        // One button does two things: it applies the language through the row's own SetLanguage
        // and tells the common ticks which row was chosen.
        Button& button = Clicks(MakeButton(row)).Calls<&SetLanguage::ApplyLanguage>(choice);
        // The index moves on here, in the last statement of the loop; anything added after it
        // would see the number of the next row.
        Numbered(button, index++).Calls<&UpdateTextLanguage::UpdateText>(ticks);
    }
}

}  // namespace frostrow
