#include "platform/serialization/RecordTable.h"

#include <algorithm>
#include <bit>

#include "platform/serialization/NrbfFormat.h"

RecordTable::RecordTable(const char* name, std::vector<Access> allFields, bool byValue)
    : fields(std::move(allFields)), byValue(byValue) {
    StoredShape described{StoredType::Named(StoredType::GameClass, name)};
    for (const Access& field : fields) described.members.push_back(field.member);
    shape = std::make_shared<const StoredShape>(std::move(described));
}

StoredValue RecordTable::Store(const void* record) const {
    StoredRecord stored{shape, {}, byValue};
    stored.members.reserve(fields.size());
    for (const Access& field : fields) stored.members.push_back(field.store(record));
    return StoredValue(std::move(stored));
}

void RecordTable::Load(void* record, const StoredValue& value) const {
    const StoredRecord& stored = value.Record(Type());
    for (const Access& field : fields) {
        try {
            if (const StoredValue* const member = stored.Find(field.member.name)) field.load(record, *member);
        } catch (const StoredDataError& error) {
            throw StoredDataError(Type().name + "." + field.member.name + ": " + error.what());
        }
    }
}

std::string StoredForm<std::string>::Load(const StoredValue& value) {
    if (value.IsNull()) return {};
    value.Expect(Type());
    return *value.Text();
}

std::vector<StoredValue> ArrayLayout::Load(const StoredValue& value, const StoredType& element) {
    if (value.IsNull()) return {};
    value.Expect(Type(element));
    if (!value.Array()) throw StoredDataError("Expected an array but found a record");
    return value.Array()->items;
}

StoredType ListLayout::Type(const StoredType& element) {
    return Nrbf::GenericType(Nrbf::LIST, {element});
}

StoredValue ListLayout::Store(StoredArray array) {
    const StoredType element = array.element;
    const StoredType count = StoredForm<int32_t>::Type();
    const StoredValue size = StoredValue::From(int32_t(array.items.size()));
    const StoredShape shape{Type(element), {{"_items", element.Array()}, {"_size", count}, {"_version", count}}};

    // A list's array has room to grow, which only records that are referred to can fill with nulls.
    const StoredRecord* const first = array.items.empty() ? nullptr : array.items[0].Record();
    if (first && !first->byValue) array.items.resize(std::max<size_t>(4, std::bit_ceil(array.items.size())));
    return StoredValue(StoredRecord{std::make_shared<StoredShape>(shape), {StoredValue(std::move(array)), size, size}});
}

std::vector<StoredValue> ListLayout::Load(const StoredValue& value, const StoredType& element) {
    if (value.IsNull()) return {};
    const StoredRecord& list = value.Record(Type(element));
    std::vector<StoredValue> items = ArrayLayout::Load(list.Get("_items"), element);
    const size_t size = size_t(list.Get("_size").As<int32_t>());
    if (size > items.size()) throw StoredDataError("A list is longer than its array");
    items.resize(size);
    return items;
}
