#pragma once
// Failures of a store. A conflict (a unique key taken meanwhile, a serialization failure, a
// deadlock) makes the store run the whole transaction again; any other failure reaches the
// caller as StoreError.

#include <stdexcept>
#include <string>

namespace services::backend {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoreConflict : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace services::backend
