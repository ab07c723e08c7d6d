// Whether every hook of a set of hooks has been filled. The set is taken
// apart as the aggregate it is, so a hook added to a set is checked without
// being named a second time, and one that the wiring leaves out is found the
// moment the wiring is done rather than when the game first calls it.
#pragma once

#include <QtGlobal>

#include <cstddef>

namespace hookCheck {

// Stands for any one hook in the set's braces.
struct AnyHook {
    template <class Hook> operator Hook() const;
};

// The number of hooks in the set: the most braces it can be built from.
template <class Hooks, class... Taken> constexpr std::size_t count() {
    if constexpr (requires { Hooks{Taken{}..., AnyHook{}}; })
        return count<Hooks, Taken..., AnyHook>();
    else
        return sizeof...(Taken);
}

template <class... Hook> bool allFilled(const Hook&... hook) {
    return (static_cast<bool>(hook) && ...);
}

} // namespace hookCheck

template <class Hooks> bool EveryHookFilled(const Hooks& hooks) {
    constexpr std::size_t count = hookCheck::count<Hooks>();
    static_assert(count >= 1 && count <= 8, "a set of one to eight hooks");
    if constexpr (count == 1) {
        const auto& [a] = hooks;
        return hookCheck::allFilled(a);
    } else if constexpr (count == 2) {
        const auto& [a, b] = hooks;
        return hookCheck::allFilled(a, b);
    } else if constexpr (count == 3) {
        const auto& [a, b, c] = hooks;
        return hookCheck::allFilled(a, b, c);
    } else if constexpr (count == 4) {
        const auto& [a, b, c, d] = hooks;
        return hookCheck::allFilled(a, b, c, d);
    } else if constexpr (count == 5) {
        const auto& [a, b, c, d, e] = hooks;
        return hookCheck::allFilled(a, b, c, d, e);
    } else if constexpr (count == 6) {
        const auto& [a, b, c, d, e, f] = hooks;
        return hookCheck::allFilled(a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        const auto& [a, b, c, d, e, f, g] = hooks;
        return hookCheck::allFilled(a, b, c, d, e, f, g);
    } else {
        const auto& [a, b, c, d, e, f, g, h] = hooks;
        return hookCheck::allFilled(a, b, c, d, e, f, g, h);
    }
}

// Ends the program, naming the set, when the wiring left one of its hooks empty.
template <class Hooks> void RequireEveryHook(const Hooks& hooks, const char* set) {
    if (!EveryHookFilled(hooks))
        qFatal("The wiring left a hook of %s empty", set);
}
