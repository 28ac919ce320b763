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

    // The value an event passes along (a toggle's state, a slider's value, a field's text).
    static Argument of(bool v) {
        Argument a;
        a.kind = Kind::Bool;
        a.boolValue = v;
        return a;
    }
    static Argument of(float v) {
        Argument a;
        a.kind = Kind::Float;
        a.floatValue = v;
        return a;
    }
    static Argument of(const std::string& v) {
        Argument a;
        a.kind = Kind::Text;
        a.textValue = v;
        return a;
    }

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
