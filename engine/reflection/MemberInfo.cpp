/*
 * Each access first checks that the member has the needed accessor, then turns the target into a
 * pointer to the declaring class, and only then calls the accessor. A failed step returns nullptr
 * or false before the accessor runs.
 */
#include "engine/reflection/MemberInfo.h"

#include "engine/reflection/TypeInfo.h"

namespace engine {

void* MemberInfo::Self(ObjectRef target) const {
    if (Reflected* object = target.AsReflected()) return declaringType->Cast(*object);
    // A plain struct has no cast to go through, so its type must match exactly; a derived struct
    // is refused.
    if (target.Raw() && target.RawType() == declaringType->CppType()) return target.Raw();
    return nullptr;
}

bool MemberInfo::Reachable(ObjectRef target, void*& self) const {
    // For a static member the target is not looked at, so an empty one will do.
    self = isStatic ? nullptr : Self(target);
    return isStatic || self != nullptr;
}

void* MemberInfo::Address(ObjectRef target) const {
    void* self = nullptr;
    if (!access.address || !Reachable(target, self)) return nullptr;
    return access.address(self);
}

// `out` must point to a live object of ValueType(); its type is not checked here.
bool MemberInfo::GetRaw(ObjectRef target, void* out) const {
    void* self = nullptr;
    if (!access.read || !out || !Reachable(target, self)) return false;
    access.read(self, out);
    return true;
}

bool MemberInfo::SetRaw(ObjectRef target, const void* in) const {
    void* self = nullptr;
    if (!access.write || !in || !Reachable(target, self)) return false;
    access.write(self, in);
    return true;
}

Reflected* MemberInfo::GetObject(ObjectRef target) const {
    void* self = nullptr;
    if (!access.readObject || !Reachable(target, self)) return nullptr;
    return access.readObject(self);
}

bool MemberInfo::SetObject(ObjectRef target, Reflected* value) const {
    void* self = nullptr;
    if (!access.writeObject || !Reachable(target, self)) return false;
    return access.writeObject(self, value);
}

}  // namespace engine
