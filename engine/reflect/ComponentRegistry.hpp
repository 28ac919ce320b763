#pragma once
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/reflect/TypeInfo.hpp"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

// Every component type the scene files may name. The engine registers its own; the game
// registers its components at start-up, and the engine knows them only by name.
class ComponentRegistry {
public:
    static ComponentRegistry& global();

    // Registering a name again with the same type changes nothing (live components keep
    // their type record); with another type it is a mistake, and throws std::logic_error.
    template <class T>
    void add(const std::string& name) {
        if (isRegistered(name, std::type_index(typeid(T)))) return;
        auto info = std::make_unique<TypeInfo>(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
        TypeBuilder<T> builder(*info);
        if constexpr (requires { T::describe(builder); }) T::describe(builder);
        insert(std::move(info));
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

    // Gives a component its type record (components made by code get it when attached).
    static void stamp(Component& component, const TypeInfo& info) { component.type_ = &info; }

private:
    // What core asks of the type records, answered from the global registry.
    static TypeLookup lookup();
    bool isRegistered(const std::string& name, std::type_index type) const;
    void insert(std::unique_ptr<TypeInfo> info);

    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

} // namespace eng
