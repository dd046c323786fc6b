#pragma once
// One line on how the game stands, read from the game's own objects:
//   status t=12 gold=62 [62.000] gems=10 [10.000] played=0.210 free=14/16 highest=1 Wooden Sword alerts=0
// t is whole simulated seconds; each amount is shown as the game shows it, then exactly; free
// counts the empty slots of the board; highest is the highest item level on the board (1 is
// the first of the ladder, "none" on an empty board) and its name; alerts counts the native
// alerts on screen, followed by `waiting "<title of the top one>"` while any shows. Parts the
// scene lacks read "none".

#include <string>

namespace app {

std::string StatusReport();

}  // namespace app
