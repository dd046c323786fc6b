/*
 * Closing runs the stored callback if there is one and reports true either way.
 */
#include "game/screens/UIGenericWrapper.h"

#include <utility>

UIGenericWrapper::UIGenericWrapper(std::function<void()> onClose, int index)
    : onCloseAction(std::move(onClose)), indexID(index) {}

bool UIGenericWrapper::ForceClose() {
    if (onCloseAction) onCloseAction();
    return true;
}
