#pragma once
// A number that stays within 0..1 however it is written: volumes and fill amounts. Game code
// counts down to "exactly 0" or up to "exactly 1" and relies on the clamp applying at once,
// not at the next frame.
#include "platform/core/Fields.h"

namespace wendra {

class Fraction {
public:
    constexpr Fraction() = default;
    constexpr Fraction(float v) : value_(clamp(v)) {}
    constexpr Fraction& operator=(float v) {
        value_ = clamp(v);
        return *this;
    }
    constexpr operator float() const { return value_; }
    constexpr float value() const { return value_; }

    constexpr Fraction& operator+=(float d) { return *this = value_ + d; }
    constexpr Fraction& operator-=(float d) { return *this = value_ - d; }
    constexpr Fraction& operator*=(float d) { return *this = value_ * d; }
    constexpr Fraction& operator/=(float d) { return *this = value_ / d; }

    // NaN reads as 0, so a division by zero upstream cannot leave a volume undefined.
    static constexpr float clamp(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

private:
    float value_ = 0;
};

template <> struct FieldTypeOf<Fraction> { static const FieldType& get(); };

} // namespace wendra
