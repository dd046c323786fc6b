#pragma once
// One user property for the analytics platforms. A once-only property is sent the first time
// its key is taken on this install and never again.

#include <string>
#include <utility>

#include "framework/serialization/BoxedValue.h"

namespace Vorn::Analytics {

struct UserProperty {
    UserProperty(std::string key, Serialization::BoxedValue value, bool onlySetOnce,
                 bool couldImmediatelyChangeUserSegment)
        : Key(std::move(key)),
          Value(std::move(value)),
          OnlySetOnce(onlySetOnce),
          CouldImmediatelyChangeUserSegment(couldImmediatelyChangeUserSegment) {}

    std::string Key;
    Serialization::BoxedValue Value;
    bool OnlySetOnce = false;
    bool CouldImmediatelyChangeUserSegment = false;
};

}  // namespace Vorn::Analytics
