#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Saved data that cannot be used: a damaged stream, a value of the wrong kind, a record that makes no sense.
class StoredDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The numbers of both enumerations are those of [MS-NRBF].
enum class PrimitiveType : uint8_t { None = 0, Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

// The declared type of a member or of an array's elements.
struct StoredType {
    enum Kind : uint8_t { Primitive, String, Object, SystemClass, GameClass, ObjectArray, StringArray, PrimitiveArray };

    Kind kind = Object;
    PrimitiveType primitive = PrimitiveType::None;  // of a Primitive or a PrimitiveArray
    std::string name;                               // of a class

    static StoredType Of(PrimitiveType primitive) { return {Primitive, primitive}; }
    static StoredType Named(Kind kind, std::string name) { return {kind, PrimitiveType::None, std::move(name)}; }

    StoredType Array() const;
    std::string FullName() const;
    bool operator==(const StoredType&) const = default;
};

// A class as a file describes it.
struct StoredShape {
    struct Member {
        std::string name;
        StoredType type;
        bool operator==(const Member&) const = default;
    };

    StoredType type;
    std::vector<Member> members;
    bool operator==(const StoredShape&) const = default;
};

struct StoredPrimitive {
    PrimitiveType type;
    uint64_t bits;
};

struct StoredRecord;
struct StoredArray;

// How a C++ type is stored: Type(), Store(value) and Load(stored). RecordTable.h has one for each kind of member.
template <class T>
struct StoredForm;

// Anything that a save file can hold: null, a primitive, a text, a record or an array. It is inert data that describes
// itself, so a value that no code claims is written back as it was read. It never changes, and copies are cheap.
//
//     StoredValue value = StoredValue::From(Chest::Data{...});
//     Chest::Data data = value.As<Chest::Data>();
class StoredValue {
public:
    StoredValue() = default;
    explicit StoredValue(StoredPrimitive primitive) : content(primitive) {}
    explicit StoredValue(std::string text) : content(std::move(text)) {}
    explicit StoredValue(StoredRecord record);
    explicit StoredValue(StoredArray array);

    template <class T>
    static StoredValue From(const T& value) {
        return StoredForm<T>::Store(value);
    }

    // Throws a StoredDataError when this value, or any member of it, is of another kind.
    template <class T>
    T As() const {
        return StoredForm<T>::Load(*this);
    }

    // Whether this is a T by its name; the members are not looked at.
    template <class T>
    bool Is() const {
        return HasType(StoredForm<T>::Type());
    }

    bool IsNull() const { return content.index() == 0; }
    explicit operator bool() const { return !IsNull(); }

    // Each is null when the value is something else.
    const StoredPrimitive* Primitive() const { return std::get_if<StoredPrimitive>(&content); }
    const std::string* Text() const { return std::get_if<std::string>(&content); }
    const StoredRecord* Record() const;
    const StoredArray* Array() const;

    StoredType Type() const;
    bool HasType(const StoredType& type) const;

    // These throw a StoredDataError unless the value has that type.
    void Expect(const StoredType& type) const;
    uint64_t Bits(PrimitiveType type) const;
    const StoredRecord& Record(const StoredType& type) const;

private:
    std::variant<std::monostate, StoredPrimitive, std::string, std::shared_ptr<const StoredRecord>,
                 std::shared_ptr<const StoredArray>>
        content;
};

struct StoredRecord {
    std::shared_ptr<const StoredShape> shape;
    std::vector<StoredValue> members;
    bool byValue = false;  // written in place, where other records are referred to

    // Null when the record has no such member.
    const StoredValue* Find(std::string_view member) const;
    StoredValue Get(std::string_view member) const;
};

struct StoredArray {
    StoredType element;
    std::vector<StoredValue> items;
};
