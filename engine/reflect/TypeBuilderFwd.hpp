#pragma once

namespace eng {

// What a header needs to declare a component's or a record's `describe`:
//   static void describe(eng::TypeBuilder<CantDragIt>& t);   // defined in the .cpp
template <class T>
class TypeBuilder;

// The names of an enumerated designer field's values 0, 1, 2 ..., as scene files spell
// them. Specialised beside the enumeration:
//   template <> struct eng::EnumNames<game::DragAxes> {
//       static constexpr const char* names[] = {"XY", "X", "y"};
//   };
template <class E>
struct EnumNames;

} // namespace eng
