#pragma once
#include <string>

namespace eng {

// The one optional argument a binding passes to an operation.
struct Argument {
    enum class Kind { None, Bool, Int, Float, Text };
    Kind kind = Kind::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.f;
    std::string textValue;

    static const char* kindName(Kind k) {
        switch (k) {
        case Kind::None: return "no argument";
        case Kind::Bool: return "a bool";
        case Kind::Int: return "an int";
        case Kind::Float: return "a float";
        case Kind::Text: return "a text";
        }
        return "";
    }
};

} // namespace eng
