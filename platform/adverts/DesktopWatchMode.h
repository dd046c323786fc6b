#pragma once
// Who closes the desktop stand-in's advert panel: the player, or by itself as soon as it can be
// closed with the reward (WatchToEnd) or at once without it (Skip), for players without a
// window.

namespace platform::adverts {

enum class DesktopWatchMode { Player, WatchToEnd, Skip };

}  // namespace platform::adverts
