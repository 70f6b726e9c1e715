#pragma once

#include <string>

#include "engine/ports/input_event.h"
#include "engine/scene/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace frostrow {

// One line of typed text. The field that was shown or pressed last gets the typing.
class InputField final : public PointerTarget {
public:
    explicit InputField(std::size_t maxCharacters) : maxCharacters(maxCharacters) {}

    // Null when no field takes typing.
    static InputField* Focused();

    const std::string& Text() const { return text; }
    // Cuts it to the limit of letters, and emits `changed` if that changes it.
    void SetText(std::string_view value);
    // Drops malformed text and control characters.
    void Type(std::string_view typed);
    void Press(KeyCode key);

    void OnPress(const Pointer& /*pointer*/) override { Focus(); }

    Signal<const std::string&> changed;
    // By the Enter key.
    Signal<> submitted;
    Ref<Label> label;
    // Shown while the field is empty.
    Ref<Object> placeholder;

private:
    void OnEnable() override { Focus(); }
    void Update() override;
    void Focus();

    std::size_t maxCharacters;
    std::string text;
};

}  // namespace frostrow
