#include "app/view/FramePainter.h"

#include "app/view/BoardPainter.h"
#include "app/view/UserInterfacePainter.h"

namespace app {

DrawList PaintFrame() {
    DrawList list;
    PaintBoard(list);
    PaintUserInterface(list);
    return list;
}

}  // namespace app
