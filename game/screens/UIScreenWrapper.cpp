/*
 * Passes a close on to the screen while it exists; the screen may refuse.
 */
#include "game/screens/UIScreenWrapper.h"

#include "game/screens/UIScreen.h"

UIScreenWrapper::UIScreenWrapper(UIScreen* screen) : screen(screen), screenId(screen->ScreenID()) {}

bool UIScreenWrapper::ForceClose() {
    if (UIScreen* live = screen.Get()) live->ForceClose();
    return true;
}
