#include "game/progression/SoulGemMenu.h"

#include "engine/core/Runtime.h"

namespace {

struct SoulGemMenuState {
    bool resetting = false;
};

}  // namespace

bool& SoulGemMenu::resetting() { return engine::Runtime::Current().State<SoulGemMenuState>().resetting; }
