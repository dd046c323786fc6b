#include "app/view/FramePainter.h"

#include "app/view/UserInterfacePainter.h"

namespace app {

DrawList PaintFrame() {
    DrawList list;
    PaintUserInterface(list);
    return list;
}

}  // namespace app
