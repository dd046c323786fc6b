#pragma once
// Where the board's tiles are, in window pixels, for tools that play the game from outside
// (an end-to-end test moving a real mouse). One block, each line a word and key=value pairs:
//   layout width=540 height=960
//   forge x=270 y=226 w=96 h=96 state=Display item=0 main=734F36 detail=4A3222 name=Wooden Dagger
//   tile 0 x=... (the same keys, for each slot in slot order)
//   text gold x=... y=... w=... h=...
//   away offer=1234.500               (the away screen's offer, while it is open)
//   bonus double shown=14:59          (double income, while it runs, and its badge's time)
//   button AwayScreen/Double x=... y=... w=... h=... label=Double   (each button a tap reaches)
//   alert title=Welcome               (the top native alert, while one shows)
//   alertbutton x=... y=... w=... h=... label=Accept   (each of its buttons)
//   end
// x and y are the centre; the name, which may hold blanks, comes last.

#include <string>

namespace app {

// Empty when the scene has no board.
std::string LayoutReport();
// "RRGGBB" of a colour as the window draws it.
std::string HexColour(float r, float g, float b);

}  // namespace app
