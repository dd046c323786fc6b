#pragma once
// SIGTERM (and SIGINT) ask the player to go away as a closed window does: the front end then
// quits the application, which loses focus, pauses and saves before the process ends.

namespace app {

void InstallQuitSignalHandlers();
bool QuitSignalled();

}  // namespace app
