/*
 * The signal handler just sets a sig_atomic_t, a type it may write at any moment, and the program
 * polls it.
 */
#include "app/core/QuitSignal.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void NoteQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void InstallQuitSignalHandlers() {
    std::signal(SIGTERM, NoteQuitSignal);
    std::signal(SIGINT, NoteQuitSignal);
}

bool QuitSignalled() { return quitSignalled != 0; }

}  // namespace app
