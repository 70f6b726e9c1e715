/*
 * Turns one line of text into an action on the drive and one line of JSON. RunCommand takes the
 * first word, looks it up in a table of functions and passes on a Call, from which the function
 * reads its remaining words strictly from left to right. Whatever it has to tell it adds to the
 * call's answer. Failures travel as exceptions and are turned into an answer in one place, so the
 * commands themselves only throw.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include "drive/words.h"

namespace frostrow {

namespace {

using Json = nlohmann::ordered_json;

// What a command works with. It adds its own members to `answer`.
struct Call {
    // Commands that speak of one device mean the selected one, so a `device` command before them
    // decides whom they reach.
    Drive& drive;
    Words words;
    Json answer;
};

void Pointer(Call& call) {
    using enum PointerEvent::Phase;
    PointerEvent event;
    event.phase = call.words.OneOf<PointerEvent::Phase>({{"down", Down}, {"move", Move}, {"up", Up}});
    // Braces fix the order of the two reads, x before y, which the arguments of a plain function
    // call would not. `pointer down 120 340 1` is a press at (120, 340) by finger 1.
    event.pixel = {call.words.Number<float>(), call.words.Number<float>()};
    // Without this word the event keeps its default finger.
    if (!call.words.AtEnd()) event.finger = call.words.Number<int>();
    call.drive.Send(event);
}

void Key(Call& call) {
    using enum KeyCode;
    const auto key = call.words.OneOf<KeyCode>({{"left", Left},
                                                {"right", Right},
                                                {"up", Up},
                                                {"down", Down},
                                                {"space", Space},
                                                {"escape", Escape},
                                                {"enter", Enter},
                                                {"backspace", Backspace},
                                                {"q", Q},
                                                {"e", E}});
    // The key has to be read in a statement of its own or earlier in the braces, since its word
    // comes first. A press and its release are two commands.
    call.drive.Send(KeyEvent{key, call.words.OneOf<bool>({{"down", true}, {"up", false}})});
}

void SwitchBot(Call& call) {
    using enum Bot::Style;
    const auto style = call.words.OneOf<std::optional<Bot::Style>>(
        {{"on", Careful}, {"thorough", Thorough}, {"careless", Careless}, {"off", std::nullopt}});
    std::optional<Bot>& bot = call.drive.Selected().bot;
    // Even the style that is already running starts over with a new bot, and `off` leaves none.
    bot.reset();
    if (style) bot.emplace(*style);
}

void Set(Call& call) {
    enum class Type { Int, Real, Text };
    const std::string key = call.words.Word();
    Store& store = Use<Store>();
    switch (call.words.OneOf<Type>({{"int", Type::Int}, {"real", Type::Real}, {"text", Type::Text}})) {
        case Type::Int: store.SetInt(key, call.words.Number<int>()); break;
        case Type::Real: store.SetReal(key, call.words.Number<float>()); break;
        // Text takes what is left of the line, while a number is a single word.
        case Type::Text: store.SetText(key, call.words.Rest()); break;
    }
    store.Commit();
}

// A float as it would be written, and not as the double nearest to it: 0.1, not 0.10000000149.
Json Real(float value) { return std::stod(fmt::format("{}", value)); }

void Get(Call& call) {
    // A key that is not stored gives a null pointer, for which each get_if below gives null as
    // well. The answer then has a `value` that is null, not one that is absent.
    const Store::Value* value = Use<Store>().Find(call.words.Rest());
    Json& answer = call.answer["value"];
    if (const auto* whole = std::get_if<std::int32_t>(value)) answer = *whole;
    if (const auto* real = std::get_if<float>(value)) answer = Real(*real);
    if (const auto* text = std::get_if<std::string>(value)) answer = *text;
}

// Steps until the page or the scene of that name shows, for at most that many seconds.
void Wait(Call& call) {
    const std::string name = call.words.Word();
    const double seconds = call.words.Number<double>();
    const auto shows = [&call, &name] {
        const ScreenState state = call.drive.State();
        // Pages and scenes share one namespace here: whichever of the two matches first ends the
        // wait.
        return state.page == name || state.scene == name;
    };
    // The condition is tested before the first frame too, so a wait of 0 seconds asks about the
    // present moment without moving time.
    if (!call.drive.StepUntil(shows, seconds))
        throw DriveError(fmt::format("{} did not show within {} s", name, seconds));
}

void Date(Call& call) {
    const std::optional<DateTime> time = ParseDate(call.words.Word());
    if (!time) throw DriveError("expected a date such as 2026-12-31T23:59:00");
    // Changes the clock of the selected device only; the others keep theirs.
    call.drive.Selected().GetDevice().time = *time;
}

void Link(Call& call) {
    const std::chrono::duration<double, std::milli> delay(call.words.Number<double>());
    if (delay.count() < 0) throw DriveError("a delay cannot be negative");
    // The command speaks in milliseconds and the network in seconds: 250 becomes 0.25. There is
    // one network, so the delay is not the selected device's alone.
    call.drive.Network().SetDelay(std::chrono::duration<double>(delay).count());
}

StandInScript& ScriptOf(Call& call) { return call.drive.Selected().Services().script; }

void Serve(Call& call, const std::string& key) {
    // A bare file name has no parent path. Made absolute, it gets the working directory, which the
    // lookup below needs as its root.
    const std::filesystem::path file = std::filesystem::absolute(call.words.Rest());
    std::optional<std::string> text = Assets(file.parent_path()).Find(file.filename());
    if (!text) throw DriveError(fmt::format("cannot read {}", file.string()));
    // The script holds the text as it was at this command. A later change to the file shows only
    // after it is served again.
    ScriptOf(call).remote[key] = std::move(*text);
}

void Remote(Call& call) { Serve(call, Use<Settings>().Text("remote.key_prefix") + "apiInfor_android"); }

void Ads(Call& call) {
    using enum StandInScript::Ads;
    ScriptOf(call).ads = call.words.OneOf<StandInScript::Ads>({{"reward", CloseAfterReward},
                                                               {"close", CloseEarly},
                                                               {"fail", FailToShow},
                                                               {"none", NeverLoad},
                                                               {"manual", Interactive}});
}

Json DescribeEvent(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters) {
        // The visit keeps each value's own type, so a number stays a number in the JSON. Of two
        // parameters with one name the later wins.
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    // A list of pairs that each begin with a string becomes a JSON object, not an array.
    return {{"name", event.name}, {"parameters", parameters}};
}

template <class Item, class Describe>
Json ListOf(const std::vector<Item>& items, Describe describe) {
    // Made an array at once, as a default Json would turn an empty list into null instead of [].
    Json list = Json::array();
    for (const Item& item : items) list.push_back(describe(item));
    return list;
}

void State(Call& call) {
    // Read once, so that all members of the answer describe the same moment.
    const ScreenState state = call.drive.State();
    call.answer["scene"] = state.scene;
    call.answer["page"] = state.page;
    call.answer["timeScale"] = Real(state.timeScale);
    call.answer["texts"] = state.texts;
    call.answer["buttons"] = ListOf(state.buttons, [](const ScreenState::Button& button) {
        return Json{{"name", button.name}, {"enabled", button.enabled}};
    });
    call.answer["actors"] = ListOf(state.actors, [](const ScreenState::Actor& actor) {
        return Json{{"class", actor.className},
                    {"x", Real(actor.position.x)},
                    {"y", Real(actor.position.y)},
                    {"animation", actor.animation},
                    {"mine", actor.mine}};
    });
}

void TellHeard(Call& call) {
    // Takes the record and leaves an empty one, so each sound, event and log line is told once: a
    // second `heard` with no step in between gives empty lists.
    const Heard heard = std::exchange(call.drive.Selected().heard, {});
    call.answer["sounds"] = heard.sounds;
    call.answer["analytics"] = ListOf(heard.analytics, DescribeEvent);
    call.answer["log"] = ListOf(heard.log, [](const Heard::Line& line) {
        return Json{{"level", Log::Name(line.level)}, {"text", line.text}};
    });
}

struct Command {
    // The word that selects the command. The table is searched from its start, so a name must be
    // there once.
    std::string_view name;
    // A plain function pointer, so a lambda in the table cannot capture; all that it needs comes
    // through the Call.
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"ads", Ads},
    {"bot", SwitchBot},
    {"date", Date},
    {"device", [](Call& call) { call.drive.Select(call.words.Number<int>()); }},
    {"get", Get},
    {"heard", TellHeard},
    {"key", Key},
    {"link", Link},
    {"play", [](Call& call) { call.drive.Play(call.words.Word()); }},
    {"pointer", Pointer},
    {"profile", [](Call& call) { ScriptOf(call).profile = call.words.Rest(); }},
    {"quiet", [](Call& call) { call.drive.Network().GoQuiet(); }},
    {"remote", Remote},
    {"restart", [](Call& call) { call.drive.Selected().Restart(); }},
    {"set", Set},
    {"shot", [](Call& call) { call.drive.Selected().Shot(call.words.Rest()); }},
    {"state", State},
    {"step", [](Call& call) { call.drive.Step(call.words.Number<double>()); }},
    {"tap", [](Call& call) { call.drive.Tap(call.words.Rest()); }},
    {"type", [](Call& call) { call.drive.Type(call.words.Rest()); }},
    {"wait", Wait},
};

}  // namespace

std::string RunCommand(Drive& drive, std::string_view line) {
    // Success is the starting assumption, and commands add their members after `ok`, which the
    // ordered JSON keeps in front.
    Call call{drive, Words(line), {{"ok", true}}};
    try {
        const std::string name = call.words.Word();
        const auto* command = std::ranges::find(kCommands, name, &Command::name);
        // Thrown inside the try, so an unknown name is answered like any other failure.
        if (command == std::end(kCommands)) throw DriveError(fmt::format("there is no command \"{}\"", name));
        command->run(call);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so members added before the failure do not show. What the
        // command had already done to the game stays done.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps it on one line, and line breaks within texts are escaped. Bytes that
    // are not UTF-8 are replaced, since the default is to throw, and this stands outside the try.
    return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace frostrow
