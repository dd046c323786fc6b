#pragma once
// A pool that starts with initialPoolSize copies and makes another whenever all are in use;
// TrimPool shrinks it back by destroying idle copies, newest first.

#include <algorithm>
#include <cstddef>

#include "framework/general/TemplateObjectPool.h"

namespace Vorn::General {

template <class T>
class ExpandingObjectPoolGeneric : public TemplateObjectPool<T> {
    VORN_CLASS(ExpandingObjectPoolGeneric<T>, TemplateObjectPool<T>)

public:
    int TotalPooledObjects() const override { return initialPoolSize; }

    // A new idle copy at the end of the pool.
    T* CreateNewObject(bool renameInstance) { return this->CreateCopy(renameInstance); }
    // Down to initialPoolSize copies at most; copies in use are never destroyed, so the pool
    // stays larger while more are in use.
    void TrimPool();

    // Scene setting.
    int initialPoolSize = 0;

protected:
    T* ObjectWhenAllInUse() override { return CreateNewObject(true); }
};

template <class T>
void ExpandingObjectPoolGeneric<T>::TrimPool() {
    const std::size_t keep = static_cast<std::size_t>(std::max(initialPoolSize, 0));
    for (std::size_t index = this->AllPooledObjects().size(); index-- > 0 && this->AllPooledObjects().size() > keep;)
        if (this->IsIdle(this->AllPooledObjects()[index])) this->DestroyCopy(index);
}

}  // namespace Vorn::General
