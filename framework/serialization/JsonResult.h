#pragma once
// Outcome of a codec call: a value or the message that explains why there is none. The codec
// never throws; callers log the message under their own category.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace Vorn::Serialization {

struct JsonError {
    std::string message;
};

template <class T>
class [[nodiscard]] JsonResult {
public:
    JsonResult(T value) : outcome_(std::move(value)) {}
    JsonResult(JsonError error) : outcome_(std::move(error)) {}

    bool Ok() const { return outcome_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & {
        assert(Ok());
        return std::get<0>(outcome_);
    }
    const T& Value() const& {
        assert(Ok());
        return std::get<0>(outcome_);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(outcome_));
    }
    const std::string& Error() const {
        assert(!Ok());
        return std::get<1>(outcome_).message;
    }

private:
    std::variant<T, JsonError> outcome_;
};

// For calls that only succeed or fail.
struct JsonDone {};
using JsonStatus = JsonResult<JsonDone>;

inline JsonError MakeJsonError(std::string message) { return JsonError{std::move(message)}; }

}  // namespace Vorn::Serialization
