#pragma once
// Where the UI thread puts the alerts it shows: the device's window manager (AlertPanels on
// this machine, a recording fake in tests). Add runs on the UI thread and must only hand over.

#include <memory>

namespace platform::android {

class AlertDialog;

class AlertWindow {
public:
    virtual ~AlertWindow() = default;
    virtual void Add(std::shared_ptr<AlertDialog> dialog) = 0;
};

}  // namespace platform::android
