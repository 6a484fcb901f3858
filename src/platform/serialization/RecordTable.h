#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "platform/serialization/StoredValue.h"

// The stored name and members of a saved record, for both reading and writing. A record is a plain struct with a
// static Table():
//
//     const RecordTable& Board::CellData::Table() {
//         static const auto table = RecordTable::Class<CellData>("Board+CellData", {
//             {"cardIndex", &CellData::cardIndex},
//             {"pigType", &CellData::pigType},
//         });
//         return table;
//     }
//
// A member, which may be inherited, is a bool, int32_t, int64_t, float, double, std::string, another record, an
// enumeration, a std::vector (an array), a StoredList or a StoredDictionary; std::optional or std::shared_ptr lets a
// text, record or collection be null. An enumeration names itself with a function beside it:
//
//     constexpr const char* StoredName(PigType) { return "PigType"; }
//
// Members are read by name. One that the file lacks keeps its default, and one that the table lacks is ignored.
class RecordTable {
    struct Access {
        StoredShape::Member member;
        std::function<StoredValue(const void*)> store;
        std::function<void(void*, const StoredValue&)> load;
    };

public:
    template <class Record>
    struct Field : Access {
        template <class T, class Owner>
        Field(const char* name, T Owner::*field)
            : Access{
                  {name, StoredForm<T>::Type()},
                  [field](const void* from) { return StoredValue::From(static_cast<const Record*>(from)->*field); },
                  [field](void* to, const StoredValue& value) { static_cast<Record*>(to)->*field = value.As<T>(); }} {}

        // An integer that holds the bits of a primitive of another type.
        template <class Bits, class Owner>
        Field(const char* name, Bits Owner::*field, PrimitiveType type)
            : Access{{name, StoredType::Of(type)},
                     [=](const void* from) {
                         const std::make_unsigned_t<Bits> bits = static_cast<const Record*>(from)->*field;
                         return StoredValue(StoredPrimitive{type, bits});
                     },
                     [=](void* to, const StoredValue& value) {
                         static_cast<Record*>(to)->*field = Bits(value.Bits(type));
                     }} {}
    };

    template <class Record>
    static RecordTable Class(const char* name, std::initializer_list<Field<Record>> fields) {
        return RecordTable(name, {fields.begin(), fields.end()}, false);
    }

    // For a small value that is written in place, such as a masked number.
    template <class Record>
    static RecordTable Value(const char* name, std::initializer_list<Field<Record>> fields) {
        return RecordTable(name, {fields.begin(), fields.end()}, true);
    }

    const StoredType& Type() const { return shape->type; }

private:
    template <class T>
    friend struct StoredForm;

    RecordTable(const char* name, std::vector<Access> fields, bool byValue);

    StoredValue Store(const void* record) const;
    void Load(void* record, const StoredValue& value) const;

    std::vector<Access> fields;
    std::shared_ptr<const StoredShape> shape;
    bool byValue;
};

template <class T>
requires requires {
    T::Table();
}
struct StoredForm<T> {
    static const StoredType& Type() { return T::Table().Type(); }
    static StoredValue Store(const T& record) { return T::Table().Store(&record); }
    static T Load(const StoredValue& value) {
        T record{};
        T::Table().Load(&record, value);
        return record;
    }
};

template <class T, PrimitiveType TYPE>
struct StoredPrimitiveForm {
    static StoredType Type() { return StoredType::Of(TYPE); }
    static StoredValue Store(T value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof value);
        return StoredValue(StoredPrimitive{TYPE, bits});
    }
    static T Load(const StoredValue& value) {
        const uint64_t bits = value.Bits(TYPE);
        T plain = bits != 0;
        if constexpr (TYPE != PrimitiveType::Boolean) std::memcpy(&plain, &bits, sizeof plain);
        return plain;
    }
};

template <>
struct StoredForm<bool> : StoredPrimitiveForm<bool, PrimitiveType::Boolean> {};
template <>
struct StoredForm<int32_t> : StoredPrimitiveForm<int32_t, PrimitiveType::Int32> {};
template <>
struct StoredForm<int64_t> : StoredPrimitiveForm<int64_t, PrimitiveType::Int64> {};
template <>
struct StoredForm<float> : StoredPrimitiveForm<float, PrimitiveType::Single> {};
template <>
struct StoredForm<double> : StoredPrimitiveForm<double, PrimitiveType::Double> {};

// Null reads as the empty text.
template <>
struct StoredForm<std::string> {
    static StoredType Type() { return {StoredType::String}; }
    static StoredValue Store(const std::string& text) { return StoredValue(text); }
    static std::string Load(const StoredValue& value);
};

template <>
struct StoredForm<StoredValue> {
    static StoredType Type() { return {StoredType::Object}; }
    static StoredValue Store(const StoredValue& value) { return value; }
    static StoredValue Load(const StoredValue& value) { return value; }
};

// The number is not checked against the enumerators.
template <class T>
requires std::is_enum_v<T>
struct StoredForm<T> {
    struct Boxed {
        int32_t number;

        static const RecordTable& Table() {
            static const auto table = RecordTable::Value<Boxed>(StoredName(T()), {{"value__", &Boxed::number}});
            return table;
        }
    };

    static const StoredType& Type() { return Boxed::Table().Type(); }
    static StoredValue Store(T value) { return StoredValue::From(Boxed{int32_t(value)}); }
    static T Load(const StoredValue& value) { return T(value.As<Boxed>().number); }
};

template <class T>
struct StoredNullableForm {
    static_assert(!std::is_arithmetic_v<T>, "A primitive cannot be null");

    static StoredType Type() { return StoredForm<T>::Type(); }
    static StoredValue Store(const auto& holder) { return holder ? StoredValue::From(*holder) : StoredValue(); }
};

template <class T>
struct StoredForm<std::optional<T>> : StoredNullableForm<T> {
    static std::optional<T> Load(const StoredValue& value) {
        return value ? std::optional<T>(value.As<T>()) : std::nullopt;
    }
};

template <class T>
struct StoredForm<std::shared_ptr<T>> : StoredNullableForm<std::remove_const_t<T>> {
    static std::shared_ptr<T> Load(const StoredValue& value) {
        return value ? std::make_shared<T>(value.As<std::remove_const_t<T>>()) : nullptr;
    }
};

// A vector that is stored as a list, where a plain one is stored as an array.
template <class T>
struct StoredList : std::vector<T> {
    using std::vector<T>::vector;
};

// The two ways to store a row of values. Null reads as an empty row.
struct ArrayLayout {
    static StoredType Type(const StoredType& element) { return element.Array(); }
    static StoredValue Store(StoredArray array) { return StoredValue(std::move(array)); }
    static std::vector<StoredValue> Load(const StoredValue& value, const StoredType& element);
};

struct ListLayout {
    static StoredType Type(const StoredType& element);
    static StoredValue Store(StoredArray array);
    static std::vector<StoredValue> Load(const StoredValue& value, const StoredType& element);
};

template <class Row, class Layout, class T = typename Row::value_type>
struct StoredRowForm {
    static StoredType Type() { return Layout::Type(StoredForm<T>::Type()); }
    static StoredValue Store(const Row& row) {
        StoredArray array{StoredForm<T>::Type()};
        for (const T& item : row) array.items.push_back(StoredValue::From(item));
        return Layout::Store(std::move(array));
    }
    static Row Load(const StoredValue& value) {
        Row row;
        for (const StoredValue& item : Layout::Load(value, StoredForm<T>::Type())) row.push_back(item.As<T>());
        return row;
    }
};

template <class T>
struct StoredForm<std::vector<T>> : StoredRowForm<std::vector<T>, ArrayLayout> {};
template <class T>
struct StoredForm<StoredList<T>> : StoredRowForm<StoredList<T>, ListLayout> {};
