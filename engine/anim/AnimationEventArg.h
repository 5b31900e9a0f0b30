#pragma once
// What a key-frame event hands to the game operation bound to it: nothing, an int, a float or a
// string (a sound name, say).
#include <string>
#include <variant>

namespace eng {

struct AnimationEventArg {
    std::variant<std::monostate, int, float, std::string> value;

    AnimationEventArg() = default;
    AnimationEventArg(int v) : value(v) {}
    AnimationEventArg(float v) : value(v) {}
    AnimationEventArg(std::string v) : value(std::move(v)) {}
    AnimationEventArg(const char* v) : value(std::string(v)) {}

    /// No argument was given.
    bool empty() const { return std::holds_alternative<std::monostate>(value); }
    /// The number carried (a float is truncated), or fallback for none or a string.
    int asInt(int fallback = 0) const {
        if (auto* i = std::get_if<int>(&value)) return *i;
        if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
        return fallback;
    }
    /// The number carried, or fallback for none or a string.
    float asFloat(float fallback = 0.0f) const {
        if (auto* f = std::get_if<float>(&value)) return *f;
        if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
        return fallback;
    }
    /// The string carried, or an empty one.
    const std::string& asString() const {
        static const std::string none;
        auto* s = std::get_if<std::string>(&value);
        return s ? *s : none;
    }
    bool operator==(const AnimationEventArg&) const = default;
};

}  // namespace eng
