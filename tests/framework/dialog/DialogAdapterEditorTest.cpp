/*
 * Drives the editor's dialog component through the public Dialog calls. A request takes effect in
 * the next Step, which either makes the component from its template or refills the one already
 * there; the tests then call the button handlers directly in place of clicks. They also follow the
 * object through a scene load, its destruction, and a template that lacks the component.
 */
#include "framework/dialog/DialogAdapterEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/dialog/Dialog.h"
#include "framework/dialog/NativeDialogEditor.h"
#include "platform/alert/AlertPanelLayout.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"

namespace {

using Vorn::NativeDialog::Dialog;
using Vorn::NativeDialog::NativeDialogEditor;

// Inside the editor the dialog is one component of UI, made from its template on first use.
class DialogAdapterEditorTest : public testing_support::FrameworkTest {
protected:
    DialogAdapterEditorTest() {
        // Has to come before the scene loads, because the load is when the adapter for the
        // platform is chosen.
        engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxEditor);
        testing_support::LeaveOutConsentDialog();
        AddScene("Game");
        AddScene("Next");
        LoadNow("Game");
    }

    static std::vector<NativeDialogEditor*> Dialogs() { return engine::FindObjectsOfType<NativeDialogEditor>(true); }

    static bool Shown(const engine::GameObject* object) { return object->ActiveInHierarchy(); }

    std::vector<std::string> ran;
};

TEST_F(DialogAdapterEditorTest, ASecondDialogReplacesTheContentsOfTheOneEditorDialog) {
    EXPECT_TRUE(Dialogs().empty());
    Dialog::OpenDialog(
        "First", "One", "Yes", [&] { ran.push_back("first yes"); }, "No", [&] { ran.push_back("first no"); });
    Step();
    ASSERT_EQ(Dialogs().size(), 1u);
    NativeDialogEditor* dialog = Dialogs()[0];
    // Being in the persistent scene is what lets the object outlive a scene load.
    EXPECT_EQ(dialog->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
    EXPECT_EQ(dialog->GetComponent<engine::Canvas>()->sortingOrder, platform::AlertPanelLayout::SortingOrder);
    EXPECT_TRUE(Shown(dialog->GetGameObject()));
    EXPECT_TRUE(Shown(dialog->noButton));
    EXPECT_FALSE(Shown(dialog->neutralButton));

    // The No button gets an action but an empty label, and the label decides, so it must be
    // hidden. It was visible for the first dialog, so refilling has to hide buttons as well as
    // show them.
    Dialog::OpenDialog(
        "Second", "Two", "", {}, "", [&] { ran.push_back("second no"); }, "Later",
        [&] { ran.push_back("second later"); });
    Step();
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(dialog->textTitle->text, "Second");
    EXPECT_EQ(dialog->textMessage->text, "Two");
    EXPECT_EQ(dialog->textOk->text, "");
    EXPECT_EQ(dialog->textNeutral->text, "Later");
    EXPECT_FALSE(Shown(dialog->noButton));
    EXPECT_TRUE(Shown(dialog->neutralButton));

    // The first dialog's actions are gone with its contents.
    dialog->OnOkButtonPressed();
    // The second dialog gave OK no action, so the press just closes it; an action left over from
    // the first would have added "first yes" to ran.
    EXPECT_FALSE(Shown(dialog->GetGameObject()));
    EXPECT_TRUE(ran.empty());
    // The dialog is already hidden, but closing it through OK did not clear the neutral action, so
    // calling the handler still runs it.
    dialog->OnNeutralButtonPressed();
    EXPECT_EQ(ran, (std::vector<std::string>{"second later"}));
}

TEST_F(DialogAdapterEditorTest, APressClosesFirstSoAnActionMayOpenTheNextDialog) {
    Dialog::OpenDialog("Ask", "Again?", "Yes", [] { Dialog::OpenDialog("Asked", "Once more"); });
    Step();
    NativeDialogEditor* dialog = Dialogs()[0];
    dialog->OnOkButtonPressed();
    // The press has run the action at once, but the OpenDialog inside it waits for a frame. The
    // dialog is therefore hidden here and comes back, refilled, after the next Step.
    EXPECT_FALSE(Shown(dialog->GetGameObject()));
    Step();
    EXPECT_TRUE(Shown(dialog->GetGameObject()));
    EXPECT_EQ(dialog->textTitle->text, "Asked");
    // The second dialog was opened without an action. If the first one's were still cached, a
    // press would open "Asked" yet again.
    EXPECT_FALSE(dialog->okActionCached);

    dialog->OnOpen();
    EXPECT_FALSE(dialog->noActionCached);
}

TEST_F(DialogAdapterEditorTest, KeptAcrossSceneLoadsAndMadeAgainWhenDestroyed) {
    Dialog::OpenDialog("Kept", "Across loads");
    Step();
    NativeDialogEditor* first = Dialogs()[0];
    LoadNow("Next");
    Dialog::OpenDialog("Still", "Here");
    Step();
    ASSERT_EQ(Dialogs().size(), 1u);
    // The same pointer shows that the object was reused and not replaced by an equal one.
    EXPECT_EQ(Dialogs()[0], first);
    EXPECT_EQ(first->textTitle->text, "Still");

    // The Step lets the destruction finish before the next request, which then has to make a new
    // object instead of using the old pointer.
    engine::Destroy(first->GetGameObject());
    Step();
    Dialog::OpenDialog("New", "Made again");
    Step();
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]->textTitle->text, "New");
}

TEST_F(DialogAdapterEditorTest, ATemplateWithoutTheDialogShowsNothingAndSaysSo) {
    // Takes the place of the usual template at the same path, and builds an object without the
    // component.
    engine::Resources::RegisterTemplate<engine::Template>("Vorn/NativeDialogEditor", [] {
        return engine::Template{"Empty", [](engine::GameObject&) {}};
    });
    Dialog::OpenDialog("Missing", "No template");
    Step();
    Step();
    EXPECT_TRUE(Dialogs().empty());
    // The object built from the unsuitable template must not be left behind in the scene.
    for (const engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        EXPECT_NE(root->Name(), "Empty");
    EXPECT_TRUE(LogContains("no template Vorn/NativeDialogEditor with a NativeDialogEditor"));
}

}  // namespace
