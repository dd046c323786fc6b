/*
 * Gathers the current runtime's audio sources and their pending one-shots, and copies them into a
 * frame when a front end asks. Sources are held by weak reference, so the bus does not keep them
 * alive.
 */
#include "engine/audio/AudioBus.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/scene/WeakRef.h"

namespace engine {

namespace {

struct AudioBusState {
    std::vector<WeakRef<AudioSource>> sources;
    int nextId = 1;
    bool listening = false;
    std::vector<AudioFrame::OneShot> oneShots;
};

AudioBusState& Bus() { return Runtime::Current().State<AudioBusState>(); }

AudioFrame::Source StateOf(const AudioSource& source) {
    if (source.clip && source.IsPlaying()) source.clip->LoadAudioData();
    return {source.BusId(), source.clip, source.Volume(),    source.Pitch(),
            source.mute,    source.loop, source.IsPlaying(), source.Plays()};
}

}  // namespace

int AudioBus::Join(AudioSource& source) {
    AudioBusState& bus = Bus();
    // Ids come from a counter, not from the list position, so sweeping out dead sources never
    // changes or reuses one.
    std::erase_if(bus.sources, [](const WeakRef<AudioSource>& joined) { return !joined; });
    bus.sources.emplace_back(&source);
    return bus.nextId++;
}

void AudioBus::QueueOneShot(const AudioSource& source, const AudioClipPtr& clip, float scale) {
    AudioBusState& bus = Bus();
    // Once 32 one-shots wait, the next is dropped before its samples are loaded.
    if (!bus.listening || bus.oneShots.size() >= AudioFrame::MaxOneShots) return;
    clip->LoadAudioData();
    bus.oneShots.push_back({source.BusId(), clip, scale});
}

void AudioBus::TakeFrame(AudioFrame& frame) {
    AudioBusState& bus = Bus();
    bus.listening = true;
    frame.Clear();
    for (const WeakRef<AudioSource>& joined : bus.sources)
        if (const AudioSource* source = joined.Get(); source && source->IsActiveAndEnabled())
            frame.sources.push_back(StateOf(*source));
    // The frame's list was just cleared, so the swap also leaves the bus with an empty one.
    frame.oneShots.swap(bus.oneShots);
}

}  // namespace engine
