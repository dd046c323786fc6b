#pragma once
// Where the backend keeps its data. Each call runs `work` in one transaction: every step or
// none of them lands. On a conflict with another transaction the store rolls back and runs
// `work` again (a few times), so `work` must set everything it hands back afresh on each run.
// A failure that outlasts the retries, or any other store failure, throws StoreError.

#include <functional>

#include "services/backend/model/StoreError.h"
#include "services/backend/model/StoreTransaction.h"

namespace services::backend {

class AccountStore {
public:
    using Work = std::function<void(StoreTransaction&)>;

    virtual ~AccountStore() = default;

    virtual void Read(const Work& work) = 0;
    virtual void Write(const Work& work) = 0;
};

}  // namespace services::backend
