#pragma once

#include <utility>
#include <vector>

namespace vek::ListExtensions {

// Removes and returns the first element; a default T when there is none.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return T();
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

}  // namespace vek::ListExtensions
