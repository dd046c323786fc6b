#pragma once
// The dialog shown inside the engine's editor, made of UI components (template
// "Vorn/NativeDialogEditor"). One dialog at a time: opening another replaces its contents.
// A button press closes the dialog, then runs that button's action.

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace Vorn::NativeDialog {

class NativeDialogEditor final : public engine::Behaviour {
    VORN_CLASS(NativeDialogEditor, engine::Behaviour)

public:
    using Action = std::function<void()>;

    Action okActionCached;
    Action noActionCached;
    Action neutralActionCached;

    engine::Text* textTitle = nullptr;
    engine::Text* textMessage = nullptr;
    engine::Text* textOk = nullptr;
    engine::Text* textNo = nullptr;
    engine::Text* textNeutral = nullptr;
    // Shown only when they have a label; the OK button always is.
    engine::GameObject* noButton = nullptr;
    engine::GameObject* neutralButton = nullptr;

    void OpenDialog(const std::string& title, const std::string& message, const std::string& positive,
                    Action positiveAction = {}, const std::string& negative = {}, Action negativeAction = {},
                    const std::string& neutral = {}, Action neutralAction = {});

    void OnOkButtonPressed();
    void OnNoButtonPressed();
    void OnNeutralButtonPressed();
    void Close();
    // Forgets the three actions.
    void OnOpen();

private:
    // The action is taken before closing, so one that opens the next dialog keeps it.
    void Press(const Action& cached);
};

}  // namespace Vorn::NativeDialog
