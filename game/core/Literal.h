#pragma once
// A text the game uses letter for letter: a preference key, a scene or animator parameter name, an
// analytics token. It goes wherever a string is expected (the preference store, scene loads,
// comparisons with a scene's name), but it has no `+`: many stored keys are a key followed by a
// number, and with plain character pointers `key + 1` would compile and silently drop the first
// letter. Keys are extended only through the composing functions of GameConstants.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace game {

class Literal {
  public:
    constexpr Literal() = default;
    /// Only string literals: every game text is written once, in the source.
    template <std::size_t N>
    consteval Literal(const char (&text)[N]) : text_(text, N - 1) {}

    constexpr std::string_view view() const { return text_; }
    /// Always terminated, so it can go straight to SDL_Log.
    constexpr const char* c_str() const { return text_.data(); }
    constexpr std::size_t size() const { return text_.size(); }
    constexpr bool empty() const { return text_.empty(); }

    constexpr operator std::string_view() const { return text_; }
    operator std::string() const { return std::string(text_); }

    friend constexpr bool operator==(Literal a, std::string_view b) { return a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, Literal text) { return out << text.text_; }

  private:
    std::string_view text_ = "";
};

}  // namespace game
