#pragma once
// A sound: its name, its length and, when it can be heard, its samples (mono, -1..1). A clip
// known by name only is silent; a front end that plays sound skips it. A clip made with a
// loader makes its samples the first time a front end takes it (LoadAudioData, main thread),
// so that sounds nobody hears (the headless player, the tests) cost nothing; the thread that
// mixes reads them only after that hand-over.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds; 0 when unknown
    int sampleRate = 0;   // samples per second of `samples`
    mutable std::vector<float> samples;
    mutable std::function<std::vector<float>()> loader;

    void LoadAudioData() const {
        if (!loader) return;
        samples = loader();
        loader = nullptr;
    }
    bool Audible() const { return sampleRate > 0 && !samples.empty(); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
