#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "engine/ui/label.h"

namespace frostrow {

// What the two dialogs share. Opening one that is open replaces its texts and callbacks, which may be empty.
class DialogBox {
public:
    using Action = std::function<void()>;

    virtual ~DialogBox() = default;

    Ref<Label> tileText;
    Ref<Label> messageText;
    Ref<Label> noText;
    Ref<Label> yesText;
    Ref<Object> yesObj;
    Ref<Object> noObj;

    void OnPressOkButton() { Answer(okAction); }
    void OnPressCancelButton() { Answer(cancelAction); }
    void OnPressCloseButton() { Answer(cancelAction); }

protected:
    void Fill(std::string title, std::string message, Action ok);
    void OfferChoice(std::string no, std::string yes, Action cancel);

private:
    virtual void Close() = 0;
    void Answer(Action action);

    Action okAction;
    Action cancelAction;
};

// The modal dialog. It is made from the resource "Dialog", outlasts scenes, and any press destroys it.
class Dialog final : public SingletonResource<Dialog>, public DialogBox {
public:
    void OpenDialog(std::string title, std::string message, std::string yes, Action ok);
    void OpenDialog(std::string title, std::string message, std::string no, std::string yes, Action ok,
                    Action cancel);

private:
    void Close() override;
};

// Its twin for a scene that holds its own panel, which a press only hides.
class DialogMessage final : public SceneSingleton<DialogMessage>, public DialogBox {
public:
    Ref<Object> dialogPanel;
    Ref<Object> okObj;

    void OpenDialog(std::string title, std::string message, Action ok);
    void OpenDialog(std::string title, std::string message, std::string no, std::string yes, Action ok,
                    Action cancel);

private:
    void Close() override { dialogPanel->SetActive(false); }
};

}  // namespace frostrow
