#pragma once
// A value or the error that took its place.

#include <utility>
#include <variant>

#include "services/backend/model/ModelError.h"

namespace services::backend {

template <class T>
class ModelResult {
public:
    ModelResult(T value) : content(std::move(value)) {}
    ModelResult(ModelError error) : content(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(content); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return std::get<T>(content); }
    T&& Value() && { return std::get<T>(std::move(content)); }
    const ModelError& Error() const { return std::get<ModelError>(content); }

private:
    std::variant<T, ModelError> content;
};

// The result of a call that gives nothing back but success.
struct Done {};

}  // namespace services::backend
