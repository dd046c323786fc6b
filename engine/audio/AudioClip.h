#pragma once
// A sound as a record: its name and length.

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds; 0 when unknown
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
