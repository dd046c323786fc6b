#pragma once
// Base of every game screen: a modal panel that joins the UIManager's stack while open. Its
// object carries an Animator whose bool "Open" drives the show and hide animations; after Close
// the object stays active for the hide animation, then is deactivated.
//
// Subclasses override Open or Close (most call the base first and add their own steps).

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/routine/RoutineSet.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"
#include "game/screens/UIIndexID.h"

class UIScreen : public engine::Behaviour {
    VORN_CLASS(UIScreen, engine::Behaviour)

public:
    // How long a closed screen stays active for its hide animation, in scaled seconds.
    static constexpr float CloseDelay = 0.5f;

    bool canBeForcedClosed = true;
    engine::Event<> onOpen;
    engine::Event<> onClose;
    engine::Event<> onForceClose;

    virtual void Open();
    virtual void Close();
    virtual void CloseInstant();
    // The back key's close: refused while the screen may not be forced closed.
    void ForceClose();
    // Close without raising onClose.
    void CloseWithoutTrigger();
    // Closes now and reopens as soon as the stack is next clear.
    void Minimise();

    bool IsOpen() const { return open; }
    int ScreenID() { return id.Index(); }
    engine::Animator* AnimationController();

protected:
    bool open = false;
    bool forcedOpen = false;

private:
    // Close's steps; raises onClose only when asked.
    void CloseAnimated(bool raiseOnClose);
    void StartDelayedDeactivation();
    engine::Routine DeactivateAfterDelay();

    UIIndexID id;
    bool closing = false;
    engine::RoutineHandle pendingDeactivation;
    engine::WeakRef<engine::Animator> animator;
};
