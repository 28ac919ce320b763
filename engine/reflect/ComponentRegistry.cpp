/*
 * Looks up component type descriptions by name or by C++ type, and stamps components with theirs.
 * The name map owns each TypeInfo and the type map only points to it.
 */
#include "engine/reflect/ComponentRegistry.hpp"

#include <stdexcept>

namespace eng {

ComponentRegistry& ComponentRegistry::global() {
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::isRegistered(const std::string& name, std::type_index type) const {
    const TypeInfo* known = find(name);
    if (!known) return false;
    if (known->type() != type)
        throw std::logic_error("component name \"" + name + "\" registered for two different types");
    return true;
}

// Reusing a name destroys the TypeInfo it held, along with the target of pointers handed out
// earlier, so isRegistered should be asked first.
void ComponentRegistry::insert(std::unique_ptr<TypeInfo> info) {
    byType_[info->type()] = info.get();
    std::string name = info->name();
    byName_[name] = std::move(info);
}

const TypeInfo* ComponentRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

void ComponentRegistry::stampIfKnown(Component& component) {
    if (component.type_) return;
    // typeid on the reference gives the object's most derived type; an unregistered one stays
    // unstamped and can be tried again later.
    if (const TypeInfo* info = global().find(std::type_index(typeid(component)))) component.type_ = info;
}

} // namespace eng
