/*
 * Keeps one reference, shared by all fields, to the field that takes typing. Typed letters and
 * Backspace both go through SetText, so the limit and the `changed` signal hold for either.
 */
#include "engine/ui/input_field.h"

#include "engine/base/utf8.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

struct Typing {
    Ref<InputField> field;
};

}  // namespace

InputField* InputField::Focused() {
    InputField* field = Static<Typing>().field.Get();
    // A field that has stopped running may still be referenced here, but it no longer counts as
    // focused.
    return field && field->IsRunning() ? field : nullptr;
}

void InputField::SetText(std::string_view value) {
    std::string cut(Utf8::LetterPrefix(value, maxCharacters));
    if (cut == text) return;
    text = std::move(cut);
    changed.Emit(text);
}

void InputField::Type(std::string_view typed) {
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7f; };
    if (Utf8::IsValid(typed) && std::ranges::none_of(typed, isControl)) SetText(text + std::string(typed));
}

void InputField::Press(KeyCode key) {
    if (key == KeyCode::Backspace && !text.empty()) SetText(Utf8::Prefix(text, Utf8::Length(text) - 1));
    if (key == KeyCode::Enter) submitted.Emit();
}

void InputField::Update() {
    // Unscaled time blinks the caret, half a second on and half off, whatever the game's time
    // scale. It goes to the label only and never into `text`.
    const bool caret = Focused() == this && std::fmod(Time::UnscaledNow(), 1) < 0.5;
    label->SetText(caret ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::Focus() { Static<Typing>().field = this; }

}  // namespace frostrow
