#pragma once

#include <string_view>

#include "core/prelude.h"

namespace brisel {

/// Gives a class its `Instance`, which reads as null once the object is gone.
template <class T>
class Singleton {
public:
    static T* Instance() { return static_cast<T*>(m_instance); }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    ~Singleton() { resignInstance(); }

    /// Takes the place of an earlier instance, after logging `complaint` as an error.
    void becomeInstance(std::string_view complaint = "already instance exist") {
        if (m_instance && !complaint.empty()) log::error("{}", complaint);
        m_instance = this;
    }
    void resignInstance() {
        if (m_instance == this) m_instance = nullptr;
    }

private:
    static inline Singleton* m_instance = nullptr;
};

}  // namespace brisel
