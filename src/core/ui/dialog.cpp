/*
 * Fills the two kinds of dialog and runs the callback of the button that was pressed. Fill sets
 * the texts and the OK callback, OfferChoice adds the second button and its callback, and every
 * press goes through Answer. The two differ in Close: Dialog gives up its object, while
 * DialogMessage hides its panel.
 */
#include "core/ui/dialog.h"

namespace frostrow {

void DialogBox::Fill(std::string title, std::string message, Action ok) {
    tileText->SetText(std::move(title));
    messageText->SetText(std::move(message));
    okAction = std::move(ok);
}

void DialogBox::OfferChoice(std::string no, std::string yes, Action cancel) {
    noText->SetText(std::move(no));
    yesText->SetText(std::move(yes));
    cancelAction = std::move(cancel);
    noObj->SetActive(true);
    yesObj->SetActive(true);
}

void DialogBox::Answer(Action action) {
    // Closing first lets the action open a dialog that stays open. The action is a copy, so
    // neither the closing nor a new Fill can replace it while it runs.
    Close();
    if (action) action();
}

void Dialog::OpenDialog(std::string title, std::string message, std::string yes, Action ok) {
    Fill(std::move(title), std::move(message), std::move(ok));
    yesText->SetText(std::move(yes));
    yesObj->SetActive(true);
    noObj->SetActive(false);
}

void Dialog::OpenDialog(std::string title, std::string message, std::string no, std::string yes, Action ok,
                        Action cancel) {
    Fill(std::move(title), std::move(message), std::move(ok));
    OfferChoice(std::move(no), std::move(yes), std::move(cancel));
}

// It steps aside at once, so that a callback which opens a dialog gets a fresh one.
void Dialog::Close() {
    Owner().SetActive(false);
    Owner().Destroy();
    Recorded() = nullptr;
}

void DialogMessage::OpenDialog(std::string title, std::string message, Action ok) {
    dialogPanel->SetActive(true);
    Fill(std::move(title), std::move(message), std::move(ok));
    okObj->SetActive(true);
    yesObj->SetActive(false);
    noObj->SetActive(false);
}

void DialogMessage::OpenDialog(std::string title, std::string message, std::string no, std::string yes,
                               Action ok, Action cancel) {
    OpenDialog(std::move(title), std::move(message), std::move(ok));
    OfferChoice(std::move(no), std::move(yes), std::move(cancel));
    // The call above has set up the single-button layout, so its OK button must go off again after
    // the choice is shown.
    okObj->SetActive(false);
}

}  // namespace frostrow
