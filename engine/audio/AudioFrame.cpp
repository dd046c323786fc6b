/*
 * Folds a later audio frame into one not yet mixed, and empties frames for reuse.
 */
#include "engine/audio/AudioFrame.h"

#include <algorithm>

namespace engine {

void AudioFrame::Merge(AudioFrame& later) {
    sources.swap(later.sources);
    // With 30 one-shots held and 5 arriving, room is 2 and the last 3 are dropped. The inner min
    // keeps the unsigned subtraction from wrapping.
    const std::size_t room = MaxOneShots - std::min(oneShots.size(), MaxOneShots);
    const std::size_t taken = std::min(room, later.oneShots.size());
    oneShots.insert(oneShots.end(), later.oneShots.begin(),
                    later.oneShots.begin() + static_cast<std::ptrdiff_t>(taken));
    later.Clear();
}

void AudioFrame::Clear() {
    sources.clear();
    oneShots.clear();
}

}  // namespace engine
