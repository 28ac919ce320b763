#pragma once
#include "engine/scene_io/Argument.hpp"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class Component;
class LoadContext;

// One designer field of a component: how to read it from JSON and write it back.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
};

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
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<OperationInfo>& operations() const { return operations_; }
    const FieldInfo* field(const std::string& name) const;
    const OperationInfo* operation(const std::string& name) const;

    void addField(FieldInfo f) { fields_.push_back(std::move(f)); }
    void addOperation(OperationInfo op) { operations_.push_back(std::move(op)); }

private:
    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

} // namespace eng
