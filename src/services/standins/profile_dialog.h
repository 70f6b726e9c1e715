#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace frostrow {

// The dialog in which the local stand-in for the social login asks who is playing. It answers once, and goes.
class ProfileDialog final : public Component {
public:
    using Answer = std::function<void(std::optional<std::string> name)>;

    explicit ProfileDialog(Answer answer) : answer(std::move(answer)) {}

    Ref<InputField> nameField;
    Ref<Button> createButton;

    void Pick(std::string name) { Finish(std::move(name)); }
    // Picks the typed name, unless that is blank.
    void Create();
    void Cancel() { Finish(std::nullopt); }

    void Awake() override;

private:
    std::string TypedName() const;
    void Finish(std::optional<std::string> name);

    Answer answer;
};

}  // namespace frostrow
