/*
 * Fills one TypeInfo through chained calls. The constructor first records what C++ itself tells
 * about T: its shape, cast, abstractness and default factory; later calls add to that or replace
 * it. Bases, interfaces and generic arguments are kept as type_index keys, so naming one here does
 * not need its TypeInfo. Members are appended to info.members, and marks act on the last of them,
 * so the order of calls matters. Members and the zeroing factory keep pointers to the TypeInfo,
 * which must therefore stay at its address.
 */
#pragma once
// Fluent registration of one type, returned by TypeRegistry::Class and friends:
//
//   registry.Class<Foo>("Vorn.Save.Foo")
//       .Base<Bar>().Implements<IBaz>()
//       .Attr(SaveCategoryAttribute{"GDPR"})                 // no member yet: a class attribute
//       .Field("saveGold", &Foo::saveGold).NonPublic()
//       .Attr(ManagedSaveValueAttribute{"FooGold", false})   // the member just declared
//       .StaticField("SavedFlag", &Foo::SavedFlag);          // Foo::SavedFlag() returns V&
//
// Attr, NonPublic and Serialized apply to the member declared last, or to the class before any.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/reflection/MemberInfo.h"
#include "engine/reflection/ObjectField.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ZeroInit.h"

namespace engine {

namespace detail {

// True for the tag that stands in for an open generic. Such a tag has no C++ bases or values of
// its own, so inheritance checks and the C++ description are skipped for it.
template <class T>
struct IsGenericTag : std::false_type {};
template <template <class...> class G>
struct IsGenericTag<GenericTag<G>> : std::true_type {};

// Gives the pointed-to class for a pointer to a Reflected class and void for anything else: Foo*
// gives Foo, while int and int* give void. The void result is what selects plain value storage
// later.
template <class V>
struct ReflectedPointee {
    using Type = void;
};
template <class P>
requires std::is_base_of_v<Reflected, P>
struct ReflectedPointee<P*> {
    using Type = P;
};

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& info) : info(info) { DescribeCppType(); }

    // ---- Hierarchy
    template <class B>
    ClassBuilder& Base() {
        if constexpr (!detail::IsGenericTag<T>::value)
            static_assert(std::is_base_of_v<B, T>, "a registered base must be a C++ base");
        // A type has one base, so a second call replaces the first; Implements appends instead.
        info.baseCpp = std::type_index(typeid(B));
        return *this;
    }
    template <template <class...> class G>
    ClassBuilder& BaseDefinition() {  // an open generic definition as base (of another one)
        info.baseCpp = std::type_index(typeid(GenericTag<G>));
        return *this;
    }
    template <class I>
    ClassBuilder& Implements() {
        if constexpr (!detail::IsGenericTag<T>::value)
            static_assert(std::is_base_of_v<I, T>, "an implemented interface must be a C++ base");
        info.interfaceCpp.push_back(std::type_index(typeid(I)));
        return *this;
    }
    // A closed generic: its full name is made from the definition and the arguments.
    template <template <class...> class G, class... Args>
    ClassBuilder& Of() {
        // For Of<std::vector, std::string>() this stores the tag of std::vector and a list of one
        // argument, std::string. Arguments keep their written order.
        info.genericDefinitionCpp = std::type_index(typeid(GenericTag<G>));
        info.genericArgumentCpp = {std::type_index(typeid(Args))...};
        return *this;
    }

    // ---- Kind
    ClassBuilder& Abstract() {
        info.isAbstract = true;
        // The constructor may have installed a factory already, since a type can be abstract by
        // registration while its C++ class is not.
        info.factory = nullptr;
        return *this;
    }
    // The engine's scripted-component base: it and everything derived from it are components.
    ClassBuilder& ComponentRoot() {
        info.isComponentRoot = true;
        return *this;
    }
    ClassBuilder& InAssembly(std::string assembly) {
        info.assemblyName = std::move(assembly);
        info.assemblyGiven = true;
        return *this;
    }
    // For a record without a parameterless constructor: made with T(ZeroInit{}), every
    // registered field then set to zero.
    ClassBuilder& ZeroConstructed() {
        if constexpr (std::is_base_of_v<Reflected, T> && std::is_constructible_v<T, ZeroInit>) {
            // The factory reads the member list when an object is made, not now, so fields
            // declared later in the chain are zeroed too. It also replaces any parameterless
            // factory set by the constructor.
            const TypeInfo* self = &info;
            info.construction = Construction::Zeroed;
            info.factory = [self]() -> std::unique_ptr<Reflected> {
                auto object = std::make_unique<T>(ZeroInit{});
                ZeroRegisteredFields(*self, *object);
                return object;
            };
        } else {
            // At least one of these two conditions is false in this branch, so the build stops
            // with the message for the one that failed.
            static_assert(std::is_base_of_v<Reflected, T>, "only reflected classes are created");
            static_assert(std::is_constructible_v<T, ZeroInit>, "needs a T(engine::ZeroInit) constructor");
        }
        return *this;
    }

    // ---- Attributes and member marks
    template <class A>
    ClassBuilder& Attr(A attribute) {
        if (info.members.empty())
            info.attributes.Add(std::move(attribute));
        else
            info.members.back().attributes.Add(std::move(attribute));
        return *this;
    }
    ClassBuilder& NonPublic() {
        // Before the first member there is nothing to mark, and the call does nothing.
        if (!info.members.empty()) info.members.back().isPublic = false;
        return *this;
    }
    ClassBuilder& Serialized() {
        if (!info.members.empty()) info.members.back().isSerialized = true;
        return *this;
    }

    // ---- Members
    template <class V, class C>
    ClassBuilder& Field(std::string memberName, V C::*field) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        // A pointer to a base's member converts to one of T, so the access below can start from a
        // T* even when the field is inherited. The conversion accounts for where the base lies
        // inside T.
        V T::*own = field;
        MemberInfo& member = AddMember<V>(std::move(memberName), MemberInfo::Kind::Field, false);
        // `self` must already be a T* stored as void*, not a Reflected*: the static_cast cannot
        // adjust between the two. MemberInfo gets such a pointer from the declaring type's Cast.
        member.access.address = [own](void* self) -> void* { return &(static_cast<T*>(self)->*own); };
        DescribeStorage<V>(member);
        return *this;
    }

    // `accessor()` returns a V& to storage inside the current Runtime's state.
    template <class F>
    ClassBuilder& StaticField(std::string memberName, F accessor) {
        using V = std::remove_reference_t<std::invoke_result_t<F>>;
        static_assert(std::is_lvalue_reference_v<std::invoke_result_t<F>>, "the accessor returns a reference");
        MemberInfo& member = AddMember<V>(std::move(memberName), MemberInfo::Kind::Field, true);
        // The accessor runs again on every access and its address is not kept, so the storage
        // found is that of the Runtime current at that moment. The object argument is ignored.
        member.access.address = [accessor](void*) -> void* { return &accessor(); };
        DescribeStorage<V>(member);
        return *this;
    }

    // A property read through `getter` and written through `setter` (may be nullptr).
    template <class R, class C, class S = std::nullptr_t>
    ClassBuilder& Property(std::string memberName, R (C::*getter)() const, S setter = nullptr) {
        static_assert(std::is_base_of_v<C, T>, "the property must belong to the class or a base");
        using V = std::remove_cvref_t<R>;
        MemberInfo& member = AddMember<V>(std::move(memberName), MemberInfo::Kind::Property, false);
        // No address is set for a property, only a copy out. V drops const and reference, so a
        // getter returning const std::string& fills a std::string.
        member.access.read = [getter](void* self, void* out) {
            *static_cast<V*>(out) = (static_cast<T*>(self)->*getter)();
        };
        // Without a setter `write` stays empty, which is how HasSetter() answers false.
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            member.access.write = [setter](void* self, const void* in) {
                (static_cast<T*>(self)->*setter)(*static_cast<const V*>(in));
            };
        }
        return *this;
    }

    // A field holding a pointer to a reflected object, described by its kind; `address` takes
    // the object as T and answers the field's storage.
    ClassBuilder& ObjectField(std::string memberName, const ObjectFieldKind& kind,
                              std::function<void*(void* self)> address) {
        AddObjectField(info, std::move(memberName), kind, std::move(address));
        return *this;
    }

private:
    void DescribeCppType() {
        if constexpr (!detail::IsGenericTag<T>::value) {
            info.shape = &ValueShapeOf<T>();
            info.isAbstract = info.isAbstract || std::is_abstract_v<T>;
            // Super may also be inherited from a base of T. It is kept apart from the base named
            // through Base().
            if constexpr (requires { typename T::Super; })
                info.macroBaseCpp = std::type_index(typeid(typename T::Super));
            // dynamic_cast also reaches a T that does not derive from Reflected, such as an
            // interface, when the object implements it. For other objects it gives nullptr.
            if constexpr (std::is_polymorphic_v<T>)
                info.cast = [](Reflected& object) -> void* { return dynamic_cast<T*>(&object); };
            // All three conditions are needed for make_unique<T>() to compile and convert to
            // unique_ptr<Reflected>. Other types get no factory here.
            if constexpr (std::is_base_of_v<Reflected, T> && !std::is_abstract_v<T> &&
                          std::is_default_constructible_v<T>) {
                info.construction = Construction::Parameterless;
                info.factory = []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); };
            }
        } else {
            info.isGenericDefinition = true;
        }
    }

    template <class V>
    MemberInfo& AddMember(std::string memberName, MemberInfo::Kind kind, bool isStatic) {
        MemberInfo& member = info.members.emplace_back();
        member.name = std::move(memberName);
        member.declaringType = &info;
        member.kind = kind;
        member.isStatic = isStatic;
        member.valueType = std::type_index(typeid(V));
        member.shape = &ValueShapeOf<V>();
        using Pointee = typename detail::ReflectedPointee<V>::Type;
        // For a Foo* member this is Foo, while valueType above stays Foo*. For other members both
        // are V.
        member.memberCppType = std::type_index(typeid(std::conditional_t<std::is_void_v<Pointee>, V, Pointee>));
        return member;
    }

    // Read, write, zero and object access of a member with an address.
    template <class V>
    static void DescribeStorage(MemberInfo& member) {
        if constexpr (!std::is_void_v<typename detail::ReflectedPointee<V>::Type>) {
            DescribeObjectStorage(member, ObjectFieldKindOf<V>());
        } else {
            // Taken by value, so the closures do not refer back to `member` and stay valid if it
            // is moved.
            auto address = member.access.address;
            // A value that cannot be copied gets no read or write, but can still be reached
            // through its address.
            if constexpr (std::is_copy_assignable_v<V>) {
                member.access.read = [address](void* self, void* out) {
                    *static_cast<V*>(out) = *static_cast<V*>(address(self));
                };
                member.access.write = [address](void* self, const void* in) {
                    *static_cast<V*>(address(self)) = *static_cast<const V*>(in);
                };
            }
            // V{} makes an int 0 and a string empty; a struct with default member initializers
            // goes back to those.
            if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>)
                member.access.clear = [address](void* self) { *static_cast<V*>(address(self)) = V{}; };
        }
    }

    // Walks from the type up its registered bases, casting afresh at each level because each
    // level's accessors expect a pointer to their own class. Statics are skipped, as they are
    // shared and not part of the new object. Fields that are not registered keep what the ZeroInit
    // constructor gave them.
    static void ZeroRegisteredFields(const TypeInfo& type, Reflected& object) {
        for (const TypeInfo* t = &type; t; t = t->Base()) {
            void* self = t->Cast(object);
            if (!self) continue;
            for (const MemberInfo& member : t->Members())
                if (member.IsField() && !member.IsStatic() && member.access.clear) member.access.clear(self);
        }
    }

    TypeInfo& info;
};

}  // namespace engine
