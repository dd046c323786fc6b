#pragma once
// A framework runtime whose terms-consent dialog is answered by the test, over a copy of the
// program's assets with the privacy assets the test writes; the privacy log lines are on, and
// the privacy events and dialogs are written into the story in the order they happen.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/dialog/Dialog.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace testing_support {

class PrivacyTest : public FrameworkTest {
protected:
    static constexpr const char* PolicyUrl = "https://privacy.test/policy";
    static constexpr const char* LicenceUrl = "https://privacy.test/licence";
    // The settings asset as shipped: both switches off.
    static constexpr const char* StartAtOnce =
        R"({"manuallyCallPrivacyRequests": false, "delayPrivacyRequests": false, "delay": 0})";

    struct OpenedDialog {
        std::string title, message, positive, negative, neutral;
        Vorn::NativeDialog::Dialog::Action positiveAction, negativeAction;
    };

    PrivacyTest();

    // An asset of the program folder ("Vorn/PrivacyConstants"), read by the next run.
    static void WriteAsset(std::string_view path, const std::string& json);
    // The settings asset's text; none removes it.
    static void WritePrivacySettings(const std::optional<std::string>& json);
    // What the current runtime needs: the scene "Game", the folders, the dialog and the log.
    void SetUpRun();
    // The player leaves (everything is saved) unless `saved` is false, and the game starts
    // again over the same data; the returned runtime is current while it lives.
    std::unique_ptr<engine::Runtime> Restart(bool saved = true);

    // The buttons of the latest dialog.
    void PressAccept() const;
    void PressViewTerms() const;

    // The privacy log lines, as "Origin: message".
    static std::vector<std::string> PrivacyLogLines();

    TemporaryFolder program;
    std::vector<OpenedDialog> dialogs;
};

}  // namespace testing_support
