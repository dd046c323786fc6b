#pragma once
// A screen's index in the stack, handed out on first use from a counter that lives as long as
// the runtime: 0, 1, 2, ... in the order screens are first asked.

class UIIndexID {
public:
    int Index();

private:
    bool setup = false;
    int index = 0;
};
