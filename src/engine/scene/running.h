#pragma once

#include <vector>

namespace engine {

/// The running components of one of the engine's own classes, in the order in which they began to run. Each enters
/// itself in `activated` and leaves in `deactivated`.
template <class T>
class Running {
public:
    static const std::vector<T*>& all() { return s_all; }
    static void add(T* component) { s_all.push_back(component); }
    static void remove(T* component) { std::erase(s_all, component); }

private:
    static inline std::vector<T*> s_all;
};

}  // namespace engine
