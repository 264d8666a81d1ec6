#include "platform/core/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

namespace wendra {

namespace {

// Line and column of a byte offset.
std::string where(std::string_view text, std::size_t byte) {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Where the nesting first goes past the limit. Only asked once the reader has stopped there, so
// everything before it is well-formed and strings are where the scan takes them to be.
std::size_t tooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// The first bytes of a text up to a character's start, so that a cut never splits one.
std::string_view cut(std::string_view s, std::size_t n) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

// Builds the document as the library's own reader does, with the bounds above. A new key is
// appended without a search: a small object is checked for a repeat by looking through it, and
// a large one keeps its keys in a hash set.
class Builder final : public nlohmann::json_sax<Json> {
public:
    explicit Builder(Json& root) : root_(root) {}

    bool null() override { return put(Json()); }
    bool boolean(bool v) override { return put(Json(v)); }
    bool number_integer(number_integer_t v) override { return put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
    bool string(string_t& v) override { return put(Json(std::move(v))); }
    bool binary(binary_t&) override { return false; } // text never holds one

    bool start_object(std::size_t) override { return open(Json::value_t::object); }
    bool start_array(std::size_t) override { return open(Json::value_t::array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        Level& level = levels_.back();
        auto& object = level.value->get_ref<Json::object_t&>();
        constexpr std::size_t kLookedThrough = 16;
        if (!level.keys && object.size() >= kLookedThrough) {
            level.keys = std::make_unique<std::unordered_set<std::string>>();
            for (auto& entry : object)
                level.keys->insert(entry.first);
        }
        bool repeated = level.keys ? !level.keys->insert(k).second
                                   : std::any_of(object.begin(), object.end(),
                                                 [&](const auto& entry) { return entry.first == k; });
        if (repeated) {
            fault_ = quotedExcerpt(k) + " is given twice in one object" + whereInDocument();
            return false;
        }
        object.emplace_back(std::move(k), nullptr);
        slot_ = &object.back().second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::json::exception& ex) override {
        std::string what = ex.what();
        // The library's text repeats the place and names itself; the place is given once, below.
        if (auto at = what.find("column "); at != std::string::npos) {
            if (auto colon = what.find(": ", at); colon != std::string::npos) what = what.substr(colon + 2);
        } else if (auto bracket = what.find("] "); bracket != std::string::npos) {
            what = what.substr(bracket + 2);
        }
        if (what.rfind("number overflow parsing", 0) == 0) what = "a number too large for a double";
        // The place of the token at fault, not of the character after it.
        errorAt_ = position > token.size() ? position - token.size() : 0;
        fault_ = std::string(cut(what, 160));
        if (fault_.size() < what.size()) fault_ += "...";
        return false;
    }

    std::string fault(std::string_view text) const {
        if (tooDeep_)
            return "bad JSON at " + where(text, tooDeepAt(text)) + ": lists and objects nested more than " +
                   std::to_string(kMaxJsonDepth) + " deep";
        if (errorAt_ != std::string::npos) return "bad JSON at " + where(text, errorAt_) + ": " + fault_;
        return "bad JSON: " + fault_;
    }

private:
    struct Level {
        Json* value;
        std::unique_ptr<std::unordered_set<std::string>> keys; // large objects only
    };

    Json* place(Json&& v) {
        if (levels_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *levels_.back().value;
        if (top.is_array()) {
            auto& array = top.get_ref<Json::array_t&>();
            array.push_back(std::move(v));
            return &array.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool put(Json&& v) {
        place(std::move(v));
        return true;
    }
    bool open(Json::value_t kind) {
        if (levels_.size() >= std::size_t(kMaxJsonDepth)) {
            tooDeep_ = true;
            return false;
        }
        // A parent grows only once this child is closed, so the pointer stays good while it is open.
        levels_.push_back({place(Json(kind)), nullptr});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
    // Where the innermost open object stands in the document ("objects[2].components").
    std::string whereInDocument() const {
        std::string path;
        for (std::size_t i = 1; i < levels_.size(); ++i) {
            const Json& parent = *levels_[i - 1].value;
            if (parent.is_array())
                path += "[" + std::to_string(parent.size() - 1) + "]";
            else
                path += (path.empty() ? "" : ".") +
                        std::string(cut(parent.get_ref<const Json::object_t&>().back().first, 40));
        }
        return path.empty() ? "" : " (at " + path + ")";
    }

    Json& root_;
    std::vector<Level> levels_;
    Json* slot_ = nullptr; // where the value after the last key goes
    bool tooDeep_ = false;
    std::size_t errorAt_ = std::string::npos;
    std::string fault_;
};

void excerptInto(const Json& v, std::string& out, std::size_t budget, int depth) {
    constexpr int kShownDepth = 3;
    auto room = [&] { return out.size() < budget ? budget - out.size() : std::size_t(0); };
    if (v.is_object() || v.is_array()) {
        bool object = v.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (room() == 0 || depth >= kShownDepth) {
                out += "...";
                break;
            }
            if (!first) out += ", ";
            first = false;
            if (object) out += quotedExcerpt(it.key(), std::max<std::size_t>(room(), 8)) + ": ";
            excerptInto(*it, out, budget, depth + 1);
        }
        out += object ? '}' : ']';
    } else if (v.is_string()) {
        out += quotedExcerpt(v.get_ref<const std::string&>(), std::max<std::size_t>(room(), 8));
    } else {
        out += v.dump(); // a number, true, false or null: short
    }
}

} // namespace

std::string readJson(std::string_view text, Json& out) {
    out = Json();
    Builder builder(out);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return {};
    out = Json();
    return builder.fault(text);
}

std::string readFloat(const Json& value, float& out) {
    if (!value.is_number()) return "expected a number, got " + excerpt(value);
    double d = value.get<double>();
    // Past the largest float the conversion is undefined, not infinite; the reader has already
    // refused numbers too large for a double.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        return "a number too large: " + excerpt(value) + " does not fit a float";
    out = float(d);
    return {};
}

std::string readFloats(const Json& value, std::size_t n, float* out, const char* want) {
    if (!value.is_array() || value.size() != n)
        return std::string("expected ") + want + ", got " + excerpt(value);
    for (std::size_t i = 0; i < n; ++i) {
        if (!value[i].is_number()) return std::string("expected ") + want + ", got " + excerpt(value);
        if (std::string e = readFloat(value[i], out[i]); !e.empty()) return e;
    }
    return {};
}

std::string excerpt(const Json& value, std::size_t budget) {
    std::string out;
    excerptInto(value, out, budget, 0);
    if (out.size() <= budget + 8) return out;
    return std::string(cut(out, budget)) + "...";
}

std::string quotedExcerpt(std::string_view name, std::size_t budget) {
    std::string_view shown = cut(name, budget);
    std::string out = "\"";
    for (char c : shown) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    if (shown.size() < name.size()) out += "...";
    return out + "\"";
}

} // namespace wendra
