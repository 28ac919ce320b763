#pragma once
#include "engine/core/AssetLocator.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

class Component;
class GameObject;
struct ValueType;

// The kinds of value a designer field may hold. The scene reader and writer handle each
// kind once; a value type says which kind it is and how to reach what it wraps.
enum class ValueKind { Bool, Int, Float, Text, Vec2, Vec3, Color, Asset, Object, ComponentRef, List, Enum, Record, Binding };

// The values a numeric field allows, for each of its numbers (every axis of a vector, every
// point of a list).
struct NumberRange {
    double least = 0.0;
    double most = 0.0;
};

// One designer field: its name, its value type, where it sits in its owner (a component,
// or a record inside a field), and the range its numbers keep to, if it has one.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::function<void*(void* owner)> address;
    std::optional<NumberRange> range;
};

// What the engine knows of one value type. Values travel as untyped addresses; every
// function here was made from the real type, so each address is read as what it is.
struct ValueType {
    ValueKind kind = ValueKind::Bool;

    // Asset: the kind of resource named, and the name inside the value.
    AssetKind asset = AssetKind::Sprite;
    std::string* (*assetName)(void* value) = nullptr;

    // ComponentRef: the referenced type's component on an object, and the handle's target.
    Component* (*componentOn)(GameObject& object) = nullptr;
    void (*setTarget)(void* handle, Component* target) = nullptr;
    const Component* (*target)(const void* handle) = nullptr;

    // List: the entries' type; entries must not move once appended (references resolve
    // into them later), so `reset` reserves room for all of them first.
    const ValueType* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*reset)(void* list, std::size_t capacity) = nullptr;
    void* (*append)(void* list) = nullptr;
    const void* (*at)(const void* list, std::size_t index) = nullptr;

    // Enum: the names of the values 0, 1, 2 ...
    std::span<const char* const> names;
    int (*index)(const void* value) = nullptr;
    void (*setIndex)(void* value, int index) = nullptr;

    // Record: its name for messages and its fields, in order.
    std::string recordName;
    std::vector<FieldInfo> fields;
};

} // namespace eng
