/*
 * Converts an ordered list of text keys and stored values to the record that stands for a
 * dictionary in a save file, and back. Store builds one shape for the dictionary and one that its
 * pairs share, and Load asks for the same types through Type and PairType. Lookups scan the
 * entries from the front, so the order of insertion is kept at the cost of linear time.
 */
#include "platform/serialization/StoredDictionary.h"

#include <algorithm>
#include <set>

#include "platform/serialization/NrbfFormat.h"

namespace {

StoredType KeyType() {
    return StoredForm<std::string>::Type();
}

StoredType PairType(const StoredType& valueType) {
    return Nrbf::GenericType(Nrbf::PAIR, {KeyType(), valueType});
}

// Other readers size their hash table by this.
int32_t BucketCount(size_t entries) {
    // The smallest listed size that holds the entries wins: 0 gives 0, 4 gives 7 and 90 gives 197.
    // Beyond 197 the count itself is used.
    for (const size_t buckets : {0, 3, 7, 17, 37, 89, 197}) {
        if (entries <= buckets) return int32_t(buckets);
    }
    return int32_t(entries);
}

}  // namespace

// The result points into the vector, so adding or removing an entry can leave it dangling.
const StoredValue* StoredEntries::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
}

// A known key keeps its place and only its value is replaced; a new one goes to the end.
void StoredEntries::Set(std::string_view key, StoredValue value) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) {
        entries.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

bool StoredEntries::Remove(std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

StoredType StoredEntries::Type(const StoredType& valueType) {
    return Nrbf::GenericType(Nrbf::DICTIONARY, {KeyType(), valueType});
}

StoredValue StoredEntries::Store(const StoredType& valueType) const {
    const StoredType count = StoredForm<int32_t>::Type();
    const auto comparer = std::make_shared<StoredShape>(StoredShape{Nrbf::GenericType(Nrbf::COMPARER, {KeyType()})});
    const auto shape = std::make_shared<StoredShape>(
        StoredShape{Type(valueType), {{"Version", count}, {"Comparer", comparer->type}, {"HashSize", count}}});
    StoredRecord dictionary{shape,
                            {StoredValue::From(int32_t(size())), StoredValue(StoredRecord{comparer}),
                             StoredValue::From(BucketCount(size()))}};
    if (entries.empty()) return StoredValue(std::move(dictionary));

    // In a dictionary of records, the pairs declare their value as the class of the first one.
    const StoredValue& first = entries[0].second;
    const StoredType declared = valueType.kind == StoredType::GameClass && first.Record() ? first.Type() : valueType;
    const auto pair =
        std::make_shared<StoredShape>(StoredShape{PairType(valueType), {{"key", KeyType()}, {"value", declared}}});
    StoredArray pairs{pair->type};
    for (const auto& [key, value] : entries) {
        // All pairs share one shape, so a primitive of another type has to be refused before it is
        // stored under the declared one.
        if (declared.kind == StoredType::Primitive) value.Expect(declared);
        pairs.items.emplace_back(StoredRecord{pair, {StoredValue(key), value}, true});
    }
    // The dictionary already holds this shape, so the new member shows there too. The value must
    // follow on the next line, since a record matches names to values by index.
    shape->members.push_back({"KeyValuePairs", pair->type.Array()});
    dictionary.members.emplace_back(std::move(pairs));
    return StoredValue(std::move(dictionary));
}

// Appends without clearing, so it expects an empty dictionary. Values are kept unchecked, and a
// pair without one yields null.
void StoredEntries::Load(const StoredValue& value, const StoredType& valueType) {
    const StoredType pairType = PairType(valueType);
    std::set<std::string> keys;
    for (const StoredValue& item : ArrayLayout::Load(value.Record(Type(valueType)).Get("KeyValuePairs"), pairType)) {
        const StoredRecord& pair = item.Record(pairType);
        const StoredValue key = pair.Get("key");
        // A missing key arrives as null and throws here, before Text() is dereferenced.
        key.Expect(KeyType());
        if (!keys.insert(*key.Text()).second) throw StoredDataError("A dictionary holds the same key twice");
        entries.emplace_back(*key.Text(), pair.Get("value"));
    }
}
