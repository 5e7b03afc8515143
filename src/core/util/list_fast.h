#pragma once

#include <algorithm>
#include <vector>

#include "core/prelude.h"

namespace brisel {

/// A list that allocates once and never grows beyond that.
template <class T>
class ListFast {
public:
    explicit ListFast(int maxsize) : m_maxsize(maxsize) { m_item.reserve(maxsize); }

    T& operator[](int index) { return m_item[index]; }
    const T& operator[](int index) const { return m_item[index]; }
    int size() const { return static_cast<int>(m_item.size()); }
    int maxsize() const { return m_maxsize; }
    void clear() { m_item.clear(); }
    template <class Less>
    void sort(Less less) {
        std::ranges::stable_sort(m_item, less);
    }

    /// An item that does not fit is logged and dropped.
    void push_back(T item) {
        if (size() < m_maxsize) {
            m_item.push_back(std::move(item));
        } else if constexpr (fmt::is_formattable<T>::value) {
            log::error("can,t add!!:{}", item);
        } else {
            log::error("can,t add!!:");
        }
    }

private:
    std::vector<T> m_item;
    int m_maxsize;
};

}  // namespace brisel
