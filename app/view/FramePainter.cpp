#include "app/view/FramePainter.h"

#include "app/view/BoardPainter.h"
#include "app/view/FrameScene.h"
#include "app/view/UserInterfacePainter.h"
#include "engine/core/Runtime.h"

namespace app {

namespace {

// Frames differ little, so a list with room for the last frame's shapes is seldom regrown.
struct LastFrame {
    std::size_t shapes = 0;
};

}  // namespace

DrawList PaintFrame() {
    std::size_t& lastShapes = engine::Runtime::Current().State<LastFrame>().shapes;
    const FrameScene scene = ReadFrameScene();
    DrawList list;
    list.commands.reserve(lastShapes);
    if (scene.mainView) PaintBoard(list, *scene.mainView);
    PaintUserInterface(list, scene);
    lastShapes = list.commands.size();
    return list;
}

}  // namespace app
