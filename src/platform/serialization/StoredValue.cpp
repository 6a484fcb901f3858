/*
 * Tells what a stored value is and hands out its content under a check of its type. Type derives a
 * StoredType from the content, HasType compares it with the wanted one, and Expect turns a
 * mismatch into a StoredDataError; Bits and the checked Record call Expect before they touch the
 * content. Records and arrays sit behind shared pointers to const, so copies of a value share
 * them.
 */
#include "platform/serialization/StoredValue.h"

namespace {

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "System.Boolean";
        case PrimitiveType::Double: return "System.Double";
        case PrimitiveType::Int32: return "System.Int32";
        case PrimitiveType::Int64: return "System.Int64";
        case PrimitiveType::Single: return "System.Single";
        default: return "another primitive";
    }
}

// A generic type's name holds the library of each argument, which is the writer's choice: "List`1[[Card, Library]]".
std::string WithoutLibraries(std::string_view name) {
    // Copying stops at a comma followed by a space and resumes with the next closing bracket,
    // which is kept. "Map[[K, A],[V, B]]" becomes "Map[[K],[V]]": the comma between the arguments
    // has no space after it and stays.
    std::string bare;
    bool inLibrary = false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ']') inLibrary = false;
        if (name.substr(i).starts_with(", ")) inLibrary = true;
        if (!inLibrary) bare += name[i];
    }
    return bare;
}

}  // namespace

StoredType StoredType::Array() const {
    switch (kind) {
        case Primitive: return {PrimitiveArray, primitive};
        case String: return {StringArray};
        case Object: return {ObjectArray};
        // Arrays of classes and of arrays have no kind of their own and go by name: an array of
        // Int32 arrays is the SystemClass "System.Int32[][]".
        default: return Named(kind == GameClass ? GameClass : SystemClass, FullName() + "[]");
    }
}

std::string StoredType::FullName() const {
    switch (kind) {
        case Primitive: return PrimitiveName(primitive);
        case String: return "System.String";
        case Object: return "System.Object";
        case ObjectArray: return "System.Object[]";
        case StringArray: return "System.String[]";
        case PrimitiveArray: return std::string(PrimitiveName(primitive)) + "[]";
        default: return name;
    }
}

// Defined here because StoredRecord and StoredArray are still incomplete where the header defines
// StoredValue.
StoredValue::StoredValue(StoredRecord record) : content(std::make_shared<const StoredRecord>(std::move(record))) {}

StoredValue::StoredValue(StoredArray array) : content(std::make_shared<const StoredArray>(std::move(array))) {}

const StoredRecord* StoredValue::Record() const {
    const auto* const record = std::get_if<std::shared_ptr<const StoredRecord>>(&content);
    return record ? record->get() : nullptr;
}

const StoredArray* StoredValue::Array() const {
    const auto* const array = std::get_if<std::shared_ptr<const StoredArray>>(&content);
    return array ? array->get() : nullptr;
}

StoredType StoredValue::Type() const {
    if (Primitive()) return StoredType::Of(Primitive()->type);
    if (Record()) return Record()->shape->type;
    if (Array()) return Array()->element.Array();
    // Null has no type of its own and reports as Object, which is why Expect asks IsNull() to word
    // its message.
    return {Text() ? StoredType::String : StoredType::Object};
}

bool StoredValue::HasType(const StoredType& type) const {
    // An exact match spares the copy of the type and the stripping of both names.
    if (Record() && Record()->shape->type == type) return true;
    const StoredType own = Type();
    return own.kind == type.kind && own.primitive == type.primitive &&
           WithoutLibraries(own.name) == WithoutLibraries(type.name);
}

void StoredValue::Expect(const StoredType& type) const {
    if (HasType(type)) return;
    throw StoredDataError("Expected " + WithoutLibraries(type.FullName()) + " but found " +
                          (IsNull() ? "null" : WithoutLibraries(Type().FullName())));
}

uint64_t StoredValue::Bits(PrimitiveType type) const {
    Expect(StoredType::Of(type));
    return Primitive()->bits;
}

const StoredRecord& StoredValue::Record(const StoredType& type) const {
    Expect(type);
    // A matching type does not prove a record: an array of a game class has the kind GameClass
    // too, with "[]" in its name.
    if (!Record()) throw StoredDataError("Expected a record but found an array");
    return *Record();
}

// Values and the shape's members run in parallel, so the shape needs at least as many members as
// there are values. The first of two equal names wins.
const StoredValue* StoredRecord::Find(std::string_view member) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (shape->members[i].name == member) return &members[i];
    }
    return nullptr;
}

// A missing member and a stored null look alike here; Find tells them apart.
StoredValue StoredRecord::Get(std::string_view member) const {
    const StoredValue* const value = Find(member);
    return value ? *value : StoredValue();
}
