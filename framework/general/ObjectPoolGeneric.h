#pragma once
// A pool of a fixed number of copies: when all are in use, there is none to give.

#include "framework/general/TemplateObjectPool.h"

namespace Vorn::General {

template <class T>
class ObjectPoolGeneric : public TemplateObjectPool<T> {
    VORN_CLASS(ObjectPoolGeneric<T>, TemplateObjectPool<T>)

public:
    int TotalPooledObjects() const override { return totalObjectsToPool; }

    // Scene setting.
    int totalObjectsToPool = 0;
};

}  // namespace Vorn::General
