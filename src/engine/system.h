#pragma once

#include <cassert>

namespace engine {

/// The base of the engine's inner parts. `Engine` owns one of each, and the free functions reach it through `get`.
template <class T>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static bool exists() { return s_current != nullptr; }
    static T& get() {
        assert(exists() && "this needs a running engine::Engine");
        return static_cast<T&>(*s_current);
    }

protected:
    System() {
        assert(!exists() && "only one engine::Engine may exist at a time");
        s_current = this;
    }
    ~System() { s_current = nullptr; }

private:
    static inline System* s_current = nullptr;
};

}  // namespace engine
