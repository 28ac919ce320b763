/*
 * Fills a TypeInfo from typed member pointers. Each call wraps its pointer in a lambda that takes
 * a plain Component, so callers can read, write or invoke by name without knowing T. The lambdas
 * capture only the pointer, so they outlive the builder, while the TypeInfo must outlive the
 * builder itself.
 */
#pragma once
#include "engine/core/Component.hpp"
#include "engine/scene_io/FieldCodec.hpp"
#include "engine/scene_io/TypeInfo.hpp"

#include <string>

namespace eng {

// Handed to a component's `describe` to declare, once, its designer fields and its
// bindable operations:
//   static void describe(TypeBuilder<GameMaster>& t) {
//       t.field("timer", &GameMaster::timer).operation("Restart", &GameMaster::Restart);
//   }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class V, class Owner>
    TypeBuilder& field(const std::string& name, V Owner::*member) {
        // Owner may be T or a base of it, which lets a component declare inherited members.
        static_assert(std::is_base_of_v<Owner, T>);
        info_.addField({name,
                        [member](Component& c, const json& j, LoadContext& ctx) {
                            // The cast is unchecked: the component passed in must really be a T.
                            FieldCodec<V>::read(static_cast<T&>(c).*member, j, ctx);
                        },
                        [member](const Component& c) { return FieldCodec<V>::write(static_cast<const T&>(c).*member); }});
        return *this;
    }

    // The overloads are picked by the parameter type of `fn`; the recorded kind tells callers
    // which Argument member the operation reads.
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
    // Reads floatValue, which readArgument also fills for whole numbers, so 2 arrives as 2.0.
    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*fn)(float)) {
        return add(name, Argument::Kind::Float, [fn](T& t, const Argument& a) { (t.*fn)(a.floatValue); });
    }
    template <class Owner>
    TypeBuilder& operation(const std::string& name, void (Owner::*fn)(const std::string&)) {
        return add(name, Argument::Kind::Text, [fn](T& t, const Argument& a) { (t.*fn)(a.textValue); });
    }

private:
    template <class F>
    TypeBuilder& add(const std::string& name, Argument::Kind kind, F call) {
        info_.addOperation({name, kind, [call](Component& c, const Argument& a) { call(static_cast<T&>(c), a); }});
        return *this;
    }

    TypeInfo& info_;
};

} // namespace eng
