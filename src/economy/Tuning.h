#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/DataValue.h"

struct Sprite;

// What the economy's tuning assets share in reading their files. Whatever is wrong stops the start, with the file and
// the field named.
namespace Tuning {

const Sprite* ReadSprite(const DataValue& name);
int ReadAtLeast(const DataValue& number, int least);
double ReadPositive(const DataValue& number);

// Ids are the keys of saved records, so two entries with one id would overwrite each other's.
void RequireDistinctIds(const DataValue& list);

// The entries of `list`, each built by `read`.
template <class Read>
auto ReadList(const DataValue& list, Read read) {
    RequireDistinctIds(list);
    std::vector<decltype(read(list))> entries;
    for (const DataValue& entry : list.Items()) entries.push_back(read(entry));
    return entries;
}

// The classes that the entries of a list may name as their "kind".
template <class Base>
using Kinds = std::map<std::string, std::function<std::unique_ptr<Base>(const DataValue&)>>;

template <class Kind>
std::unique_ptr<Kind> Make(const DataValue& entry) {
    return std::make_unique<Kind>(entry);
}

template <class Base>
std::vector<std::unique_ptr<Base>> ReadKinds(const DataValue& list, const Kinds<Base>& kinds) {
    return ReadList(list, [&](const DataValue& entry) {
        const auto kind = kinds.find(entry["kind"].Text());
        entry["kind"].Require(kind != kinds.end(), "names no kind");
        return kind->second(entry);
    });
}

// The first entry of that class, or null.
template <class Kind, class Base>
Kind* FirstOfKind(const std::vector<std::unique_ptr<Base>>& entries) {
    for (const auto& entry : entries) {
        if (auto* const found = dynamic_cast<Kind*>(entry.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& entries) {
    std::vector<T*> pointers;
    for (const auto& entry : entries) pointers.push_back(entry.get());
    return pointers;
}

}  // namespace Tuning
