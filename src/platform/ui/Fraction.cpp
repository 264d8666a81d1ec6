/*
 * Presents Fraction to the field system as a plain float.
 */
#include "platform/ui/Fraction.h"

namespace wendra {

const FieldType& FieldTypeOf<Fraction>::get() {
    static const FieldType t = [] {
        FieldType t;
        t.name = "number 0..1";
        t.kind = FieldKind::Float;
        t.get = [](const void* p) { return Value(static_cast<const Fraction*>(p)->value()); };
        // Assigning a float clamps, so writing 1.5 stores 1; a value that is not a number leaves
        // the old one in place.
        t.set = [](void* p, const Value& v, World*) -> std::string {
            if (!v.isNumber()) return "expected a number";
            *static_cast<Fraction*>(p) = float(v.number());
            return {};
        };
        copiedByValue<Fraction>(t);
        return t;
    }();
    return t;
}

} // namespace wendra
