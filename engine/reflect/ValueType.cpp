/*
 * Supplies the value types of the simple designer fields, which consist of a kind alone: their
 * function pointers stay null.
 */
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

namespace {
template <ValueKind K>
const ValueType& plain() {
    // There is one static for each kind, so repeated calls return the same address and the
    // pointers kept in FieldInfo stay valid.
    static const ValueType type = [] {
        ValueType t;
        t.kind = K;
        return t;
    }();
    return type;
}
} // namespace

const ValueType& TypeOf<bool>::get() { return plain<ValueKind::Bool>(); }
const ValueType& TypeOf<int>::get() { return plain<ValueKind::Int>(); }
const ValueType& TypeOf<float>::get() { return plain<ValueKind::Float>(); }
const ValueType& TypeOf<std::string>::get() { return plain<ValueKind::Text>(); }
const ValueType& TypeOf<Vec2>::get() { return plain<ValueKind::Vec2>(); }
const ValueType& TypeOf<Vec3>::get() { return plain<ValueKind::Vec3>(); }
const ValueType& TypeOf<Color>::get() { return plain<ValueKind::Color>(); }
const ValueType& TypeOf<Handle<GameObject>>::get() { return plain<ValueKind::Object>(); }
const ValueType& TypeOf<EventBinding>::get() { return plain<ValueKind::Binding>(); }

} // namespace eng
