/*
 * Keeps items sorted at insertion, so iterating yields ascending order without a sort. Adding asks
 * PlaceOf for the index, and removal keeps the order of what remains. Order comes from T's
 * operator<, while Remove and Contains use operator==, so a T may compare different fields in
 * each.
 */
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// A list kept in ascending order of T's operator<. An item that ties with the first goes in front of it, so among
// items that all tie, the newest comes first.
template <class T>
class PriorityList {
public:
    void Add(T item) {
        const size_t index = PlaceOf(item);
        data.insert(data.begin() + index, std::move(item));
    }

    const T& operator[](int index) const { return data.at(index); }
    int Count() const { return int(data.size()); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    void RemoveAt(int index) { data.erase(data.begin() + index); }
    // Takes out the first equal item only, and does nothing when there is none.
    void Remove(const T& item) {
        const auto found = std::find(begin(), end(), item);
        if (found != end()) data.erase(found);
    }
    template <class Predicate>
    void RemoveAll(Predicate matches) {
        std::erase_if(data, matches);
    }
    void Clear() { data.clear(); }

    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    template <class Predicate>
    bool Exists(Predicate matches) const {
        return std::any_of(begin(), end(), matches);
    }

    // A default T when nothing matches.
    template <class Predicate>
    T Find(Predicate matches) const {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? T() : *found;
    }
    template <class Predicate>
    T FindLast(Predicate matches) const {
        const auto found = std::find_if(data.rbegin(), data.rend(), matches);
        return found == data.rend() ? T() : *found;
    }

    PriorityList Copy() const { return *this; }
    bool CheckConsistent() const { return std::is_sorted(begin(), end()); }

    std::string ToString() const {
        std::ostringstream text;
        for (const T& item : data) text << item << ' ';
        return text.str();
    }

private:
    // The order of the tests decides ties. In 0, 5, 9 a new 0 goes to index 0, a new 9 to index 3,
    // behind its equal, and a new 5 to index 1, in front of its equal. Testing the back first
    // would put the newest last where all items tie.
    size_t PlaceOf(const T& item) const {
        if (data.empty() || !(data.front() < item)) return 0;
        if (!(item < data.back())) return data.size();
        return size_t(std::lower_bound(begin(), end(), item) - begin());
    }

    std::vector<T> data;
};
