#pragma once
// Animation clips as field values. A scene names a clip of the catalogue (assets/animation/
// *.json) by its name, or writes a clip of its own inline as its name followed by the clip's
// JSON: "FlapOpen {\"length\": 0.5, \"curves\": [...]}". Either way a clip that cannot be
// found or read is a load error naming the clip.
#include "platform/core/Assets.h"
#include "platform/core/Fields.h"

namespace wendra {

template <> struct FieldTypeOf<AnimationClipRef> { static const FieldType& get(); };

// Reads a clip name or an inline clip as described above; returns an error text or "".
std::string readAnimationClip(const std::string& text, World* world, AnimationClipRef& out);

} // namespace wendra
