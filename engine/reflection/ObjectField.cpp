/*
 * Fills a member's type-erased access from the function pointers of an ObjectFieldKind, so fields
 * of one pointer type share the same slot code and differ only in their address function.
 */
#include "engine/reflection/ObjectField.h"

#include <utility>

#include "engine/reflection/MemberInfo.h"
#include "engine/reflection/TypeInfo.h"

namespace engine {

void DescribeObjectStorage(MemberInfo& member, const ObjectFieldKind& kind) {
    // The address and functions are copied into the closures, which then depend on neither
    // `member` nor `kind` staying alive.
    auto address = member.access.address;
    auto copy = kind.copy;
    auto clear = kind.clear;
    auto load = kind.load;
    auto store = kind.store;
    member.access.read = [address, copy](void* self, void* out) { copy(out, address(self)); };
    // copy takes the destination first, so reading and writing use the same function with its
    // arguments swapped.
    member.access.write = [address, copy](void* self, const void* in) { copy(address(self), in); };
    member.access.clear = [address, clear](void* self) { clear(address(self)); };
    member.access.readObject = [address, load](void* self) { return load(address(self)); };
    member.access.writeObject = [address, store](void* self, Reflected* value) { return store(address(self), value); };
}

MemberInfo& AddObjectField(TypeInfo& info, std::string memberName, const ObjectFieldKind& kind,
                           std::function<void*(void* self)> address) {
    MemberInfo& member = info.members.emplace_back();
    member.name = std::move(memberName);
    member.declaringType = &info;
    member.kind = MemberInfo::Kind::Field;
    member.isStatic = false;
    member.valueType = kind.valueType;
    member.shape = kind.shape;
    member.memberCppType = kind.pointeeType;
    // Must be set before DescribeObjectStorage, which copies it into every other accessor.
    member.access.address = std::move(address);
    DescribeObjectStorage(member, kind);
    return member;
}

}  // namespace engine
