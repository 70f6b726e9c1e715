/*
 * Keeps the create button disabled while the typed name is blank, and sends each way out of the
 * dialog through Finish.
 */
#include "services/standins/profile_dialog.h"

namespace frostrow {

void ProfileDialog::Awake() {
    createButton->SetInteractable(false);
    nameField->changed.Connect(
        *this, [this](const std::string&) { createButton->SetInteractable(!TypedName().empty()); });
    nameField->submitted.Connect(*this, [this] { Create(); });
}

void ProfileDialog::Create() {
    if (!TypedName().empty()) Finish(TypedName());
}

std::string ProfileDialog::TypedName() const {
    const std::string& text = nameField->Text();
    const std::size_t first = text.find_first_not_of(' ');
    // Trims spaces at both ends but keeps inner ones: "  Ann Lee " gives "Ann Lee".
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void ProfileDialog::Finish(std::optional<std::string> name) {
    Owner().SetActive(false);
    Owner().Destroy();
    // The callback is emptied before it runs, so a second Finish, even one made from inside it,
    // answers nothing.
    if (answer) std::exchange(answer, {})(std::move(name));
}

}  // namespace frostrow
