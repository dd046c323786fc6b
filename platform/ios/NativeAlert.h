#pragma once
// An alert of the iPhone's native alert facility: a title, a message and buttons in the order
// they were added, each with the action the facility runs when it is pressed. Show hands it to
// the facility (NativeAlertFacility).

#include <functional>
#include <string>
#include <vector>

namespace platform::ios {

class NativeAlert {
public:
    using Action = std::function<void()>;

    struct Button {
        std::string label;
        Action action;  // may be empty: the button only closes the alert
    };

    NativeAlert(std::string title, std::string message);

    void AddButton(std::string label, Action action);
    void Show() const;

    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    const std::vector<Button>& Buttons() const { return buttons; }

private:
    std::string title;
    std::string message;
    std::vector<Button> buttons;
};

}  // namespace platform::ios
