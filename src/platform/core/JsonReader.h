#pragma once
// The reader of the game's data files: scenes, prefabs, catalogues and the build list. Any of
// them may come from a player, so reading one is bounded by its size: an object with many keys
// takes linear time (the library's own reader looks every new key up in the keys before it),
// nesting has a limit the recursive walks over a document stay well inside, and a key given
// twice in one object is a fault rather than a silent overwrite. Engine sources only: game code
// never sees the library.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace wendra {

using Json = nlohmann::ordered_json;

// Lists and objects inside one another. The house is 18 deep; the loader, and the library's
// printing and copying, recurse once per level, far from the stack's end at this depth.
constexpr int kMaxJsonDepth = 128;

// Reads a document into out. On a fault returns what is wrong and where, as "bad JSON at
// line L, column C: ..." or for a repeated key the place in the document, and out is null.
std::string readJson(std::string_view text, Json& out);

// A number of the document as a float: "" when it is one that fits, else what is wrong ("a
// number too large: 1e+39 does not fit a float"). Every float a file gives goes through here.
std::string readFloat(const Json& value, float& out);
// A list of n such numbers ([x, y, z]); want names the form in the message when it is not one.
std::string readFloats(const Json& value, std::size_t n, float* out, const char* want);

// A value as it reads in a message, cut to about budget characters: a file can hold a value of
// any size, and a message names it, never repeats it whole.
std::string excerpt(const Json& value, std::size_t budget = 40);
// A name from a file (a key, an object name) in double quotes, cut the same way.
std::string quotedExcerpt(std::string_view name, std::size_t budget = 60);

} // namespace wendra
