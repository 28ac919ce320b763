#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/EventBinding.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/reflect/ValueType.hpp"

#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

// The value type of a designer field of C++ type V: `TypeOf<V>::get()`.
template <class V>
struct TypeOf;

// The specialisations without a body here are defined in ValueType.cpp.
template <>
struct TypeOf<bool> {
    static const ValueType& get();
};
template <>
struct TypeOf<int> {
    static const ValueType& get();
};
template <>
struct TypeOf<float> {
    static const ValueType& get();
};
template <>
struct TypeOf<std::string> {
    static const ValueType& get();
};
template <>
struct TypeOf<Vec2> {
    static const ValueType& get();
};
template <>
struct TypeOf<Vec3> {
    static const ValueType& get();
};
template <>
struct TypeOf<Color> {
    static const ValueType& get();
};
// Object references are paths from the scene root, resolved when the whole scene exists.
template <>
struct TypeOf<Handle<GameObject>> {
    static const ValueType& get();
};
template <>
struct TypeOf<EventBinding> {
    static const ValueType& get();
};

template <AssetKind K>
struct TypeOf<AssetName<K>> {
    static const ValueType& get() {
        static const ValueType type = [] {
            ValueType t;
            t.kind = ValueKind::Asset;
            t.asset = K;
            // A lambda without captures converts to the plain function pointer that ValueType
            // holds, so what it needs must come from the template parameters, as K does here.
            t.assetName = [](void* v) { return &static_cast<AssetName<K>*>(v)->name; };
            return t;
        }();
        return type;
    }
};

// A component reference is the path of the object that carries it.
template <class T>
struct TypeOf<Handle<T>> {
    static const ValueType& get() {
        static const ValueType type = [] {
            ValueType t;
            t.kind = ValueKind::ComponentRef;
            t.componentOn = [](GameObject& o) {
                return findComponent(o, [](Component& c) { return Component::as<T>(&c) != nullptr; });
            };
            t.setTarget = [](void* h, Component* c) { *static_cast<Handle<T>*>(h) = static_cast<T*>(c); };
            t.target = [](const void* h) -> const Component* { return static_cast<const Handle<T>*>(h)->get(); };
            return t;
        }();
        return type;
    }
};

template <class V>
struct TypeOf<std::vector<V>> {
    static const ValueType& get() {
        static const ValueType type = [] {
            ValueType t;
            t.kind = ValueKind::List;
            // Nested lists work by recursion: a vector of vectors of int gives List, whose element
            // is List, whose element is Int.
            t.element = &TypeOf<V>::get();
            t.size = [](const void* l) { return static_cast<const std::vector<V>*>(l)->size(); };
            t.reset = [](void* l, std::size_t capacity) {
                auto& list = *static_cast<std::vector<V>*>(l);
                // Old entries go first, so refilling a list replaces them. After a reset for 3
                // entries, three appends leave earlier addresses valid; going past the reserved
                // room may move them all.
                list.clear();
                list.reserve(capacity);
            };
            // Needs entries that have an address, so a std::vector<bool>, which packs its bits,
            // does not compile as a designer field.
            t.append = [](void* l) -> void* { return &static_cast<std::vector<V>*>(l)->emplace_back(); };
            // The index is not checked and must be below `size`.
            t.at = [](const void* l, std::size_t i) -> const void* { return &(*static_cast<const std::vector<V>*>(l))[i]; };
            return t;
        }();
        return type;
    }
};

template <class E>
    requires std::is_enum_v<E>
struct TypeOf<E> {
    static const ValueType& get() {
        static const ValueType type = [] {
            ValueType t;
            t.kind = ValueKind::Enum;
            // The span only views the array, so `names` must have static storage. Entry i must
            // name the value whose number is i.
            t.names = EnumNames<E>::names;
            t.index = [](const void* v) { return static_cast<int>(*static_cast<const E*>(v)); };
            // Any number is cast as it comes, so the caller must pass an index that lies within
            // `names`.
            t.setIndex = [](void* v, int i) { *static_cast<E*>(v) = static_cast<E>(i); };
            return t;
        }();
        return type;
    }
};

// A record of designer values (not a component) lists its fields with its own `describe`
// and names itself in messages with `kTypeName`.
template <class R>
    requires requires(TypeBuilder<R>& b) {
        R::describe(b);
        R::kTypeName;
    }
struct TypeOf<R> {
    // Instantiated where a field of the record is declared, when TypeBuilder is complete.
    static const ValueType& get() {
        static const ValueType type = [] {
            ValueType t;
            t.kind = ValueKind::Record;
            t.recordName = R::kTypeName;
            TypeBuilder<R> builder(t.fields);
            R::describe(builder);
            return t;
        }();
        return type;
    }
};

// Handed to a component's or a record's `describe` to declare, once, its designer fields
// and (for a component) its bindable operations:
//   void GameMaster::describe(eng::TypeBuilder<GameMaster>& t) {
//       t.field("timer", &GameMaster::timer).operation("Restart", &GameMaster::Restart);
//   }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : fields_(info.fields_), operations_(&info.operations_) {}
    // A record has no operation list: `operations_` stays null, and `add` stops such a use at
    // compile time.
    explicit TypeBuilder(std::vector<FieldInfo>& recordFields) : fields_(recordFields) {}

    template <class V, class Owner>
    TypeBuilder& field(const std::string& name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T> || std::is_same_v<Owner, T>);
        fields_.push_back({name, &TypeOf<V>::get(), [member](void* owner) -> void* { return &(self(owner).*member); }});
        return *this;
    }
    // A numeric field whose every number keeps to `range`; the loader refuses others.
    template <class V, class Owner>
    TypeBuilder& field(const std::string& name, V Owner::*member, NumberRange range) {
        field(name, member);
        fields_.back().range = range;
        return *this;
    }

    // The method's parameter selects the overload, which fixes both the recorded kind and the one
    // member of Argument that the call reads, whatever kind the argument passed in has. A const
    // method, or one that returns a value, matches none of the overloads.
    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*fn)()) {
        return add(name, Argument::Kind::None, [fn](T& t, const Argument&) { (t.*fn)(); });
    }
    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*fn)(bool)) {
        return add(name, Argument::Kind::Bool, [fn](T& t, const Argument& a) { (t.*fn)(a.boolValue); });
    }
    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*fn)(int)) {
        return add(name, Argument::Kind::Int, [fn](T& t, const Argument& a) { (t.*fn)(a.intValue); });
    }
    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*fn)(float)) {
        return add(name, Argument::Kind::Float, [fn](T& t, const Argument& a) { (t.*fn)(a.floatValue); });
    }
    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*fn)(const std::string&)) {
        return add(name, Argument::Kind::Text, [fn](T& t, const Argument& a) { (t.*fn)(a.textValue); });
    }

private:
    static constexpr bool kComponent = std::is_base_of_v<Component, T>;

    // A component's fields are reached from the component; a record's from the record.
    static T& self(void* owner) {
        // A void* forgets its type, so the caller must have converted a Component* to it, not a
        // T*. The two addresses differ when T has another base laid out before Component, and the
        // cast through Component makes up the difference.
        if constexpr (kComponent) return static_cast<T&>(*static_cast<Component*>(owner));
        else return *static_cast<T*>(owner);
    }

    template <class F>
    TypeBuilder& add(const std::string& name, Argument::Kind kind, F call) {
        static_assert(kComponent, "only components have operations");
        // The cast to T is unchecked, so an operation may only be called on a component of the
        // type that declared it; finding it through the component's own type record ensures that.
        operations_->push_back({name, kind, [call](Component& c, const Argument& a) { call(static_cast<T&>(c), a); }});
        return *this;
    }

    std::vector<FieldInfo>& fields_;
    std::vector<OperationInfo>* operations_ = nullptr;
};

} // namespace eng
