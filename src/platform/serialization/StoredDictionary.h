#pragma once

#include <utility>

#include "platform/serialization/RecordTable.h"

// Stored values under text keys, in the order in which the keys were added.
class StoredEntries {
public:
    using Entry = std::pair<std::string, StoredValue>;

    // Null when the key is absent.
    const StoredValue* Find(std::string_view key) const;
    void Set(std::string_view key, StoredValue value);
    bool Remove(std::string_view key);
    void Clear() { entries.clear(); }

    size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    template <class T>
    friend struct StoredForm;

    static StoredType Type(const StoredType& valueType);
    StoredValue Store(const StoredType& valueType) const;
    void Load(const StoredValue& value, const StoredType& valueType);

    std::vector<Entry> entries;
};

// A dictionary whose values a file declares as `Value`: a record, their common base, or StoredValue for anything at
// all. They stay in their stored form until someone asks for one, so a bad or unclaimed entry harms no other.
template <class Value>
class StoredDictionary : public StoredEntries {};

template <class Value>
struct StoredForm<StoredDictionary<Value>> {
    static StoredType Type() { return StoredEntries::Type(StoredForm<Value>::Type()); }
    static StoredValue Store(const StoredEntries& entries) { return entries.Store(StoredForm<Value>::Type()); }
    static StoredDictionary<Value> Load(const StoredValue& value) {
        StoredDictionary<Value> dictionary;
        dictionary.Load(value, StoredForm<Value>::Type());
        return dictionary;
    }
};
