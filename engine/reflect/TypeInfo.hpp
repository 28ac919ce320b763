#pragma once
#include "engine/reflect/Argument.hpp"
#include "engine/reflect/ValueType.hpp"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class Component;

// One bindable operation: buttons, toggles, sliders and animation events call it by name.
struct OperationInfo {
    std::string name;
    Argument::Kind argument = Argument::Kind::None;
    std::function<void(Component&, const Argument&)> call;
};

// What the engine knows of a registered component type.
class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create)
        : name_(std::move(name)), type_(type), create_(std::move(create)) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    std::unique_ptr<Component> create() const;
    // A field's `address` takes the component as its owner.
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<OperationInfo>& operations() const { return operations_; }
    const FieldInfo* field(const std::string& name) const;
    const OperationInfo* operation(const std::string& name) const;

private:
    template <class T>
    friend class TypeBuilder;

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

} // namespace eng
