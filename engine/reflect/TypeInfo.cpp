/*
 * Creates components that carry their type record from the start, and finds fields and operations
 * by exact name, giving null when there is none.
 */
#include "engine/reflect/TypeInfo.hpp"

#include "engine/core/Component.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

std::unique_ptr<Component> TypeInfo::create() const {
    auto c = create_();
    // The component keeps a pointer to this record, which must outlive it.
    ComponentRegistry::stamp(*c, *this);
    return c;
}

const FieldInfo* TypeInfo::field(const std::string& name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(const std::string& name) const {
    for (const auto& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

} // namespace eng
