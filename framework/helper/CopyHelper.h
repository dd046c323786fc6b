#pragma once
// Deep copies by a round trip through the stored JSON form, and the system clipboard.

#include <string>

#include "framework/serialization/Serializer.h"

namespace Vorn::Helper {

class CopyHelper {
public:
    // A copy that shares nothing with the source; it is what the stored form keeps of it.
    // Fails as the serializer fails.
    template <class T>
    static Serialization::JsonResult<T> DeepCopy(const T& value) {
        return CopyUsingDefaultSerializer(value);
    }

    template <class T>
    static Serialization::JsonResult<T> CopyUsingDefaultSerializer(const T& value) {
        Serialization::JsonResult<std::string> text = Serialization::Serializer::Serialize(value);
        if (!text) return Serialization::JsonError{text.Error()};
        return Serialization::Serializer::Deserialize<T>(text.Value());
    }

    static void CopyTextToClipboard(std::string text);
};

}  // namespace Vorn::Helper
