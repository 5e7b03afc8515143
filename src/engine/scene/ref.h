#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

/// The base of everything that a `Ref` can point at: nodes, components, and any plain class that derives from it.
class Tracked {
public:
    /// What an object shares with the references to it.
    struct Life {
        bool alive = true;
    };

    Tracked() = default;
    /// A copy is another object: references stay with the original.
    Tracked(const Tracked&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning to itself is harmless.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Makes every reference read as null from now on, ahead of the object's deletion.
    void expireRefs();
    /// Cuts off the references made so far and accepts new ones: for a pooled object that is used again.
    void renewRefs();
    bool isExpired() const { return m_expired; }

private:
    friend class RefBase;

    mutable std::shared_ptr<Life> m_life;
    bool m_expired = false;
};

class RefBase {
protected:
    RefBase() = default;
    explicit RefBase(const Tracked* object);
    bool isAlive() const { return m_life && m_life->alive; }

private:
    std::shared_ptr<Tracked::Life> m_life;
};

/// A pointer that reads as null from the moment its object is destroyed. It converts to and from a raw pointer.
///
/// `T` may be incomplete wherever a `Ref` is only held, and may be an interface, as long as the object behind it
/// derives from `Tracked`.
template <class T>
class Ref : private RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(trackedOf(object)), m_object(object) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return isAlive() ? m_object : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// It was given an object, which has been destroyed since. False for a reference that was never set.
    bool isDestroyed() const { return m_object && !isAlive(); }
    void reset() { *this = Ref(); }

private:
    static const Tracked* trackedOf(T* object) {
        static_assert(std::is_polymorphic_v<T>,
                      "a Ref points at a class that derives from Tracked, or at an interface");
        return object ? &dynamic_cast<const Tracked&>(*object) : nullptr;
    }

    T* m_object = nullptr;
};

/// Expires an object's references at once and frees it at the end of the step, so that it may be dropped from inside
/// one of its own callbacks. Without a running engine it is freed at once.
void retire(std::unique_ptr<Tracked> object);

}  // namespace engine
