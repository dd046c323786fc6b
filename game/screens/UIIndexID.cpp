/*
 * Takes the counter's value on the first call, then keeps returning that same number.
 */
#include "game/screens/UIIndexID.h"

#include "engine/core/Runtime.h"

namespace {

struct UIIndexState {
    int maxIndexSoFar = 0;
};

}  // namespace

int UIIndexID::Index() {
    if (!setup) {
        index = engine::Runtime::Current().State<UIIndexState>().maxIndexSoFar++;
        setup = true;
    }
    return index;
}
