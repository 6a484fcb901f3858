/*
 * Turns a stream of records into a tree of values. In the first pass ReadSlot reads record after
 * record, files each object in `objects` under its id and leaves a bare id wherever an object is
 * used. In the second, Unfold follows the ids from the root and builds the values, copying an
 * object anew for each reference to it. All reading consumes the front of `rest`, so the order of
 * the calls is the layout of the format. Texts stay views of the input until they are unfolded, so
 * the bytes must outlive the Reader.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfFormat.h"

namespace Nrbf {
namespace {

// Limits the recursion of ReadSlot and of Unfold, and with it the use of the stack.
constexpr int MAX_DEPTH = 64;
constexpr size_t MAX_NAME_BYTES = 1024;
// Unfolding copies a text at each reference, so its length is charged too: 1600 bytes cost as much
// as 100 values.
constexpr size_t TEXT_BYTES_PER_VALUE = 16;

void Require(bool holds, const char* problem) {
    if (!holds) throw StoredDataError(problem);
}

// Nearly every value takes a byte of the stream. Runs of nulls and repeated references take less, and could make a few
// bytes unfold into gigabytes, so each pass may make only about as many values as the stream has bytes.
class Allowance {
public:
    // The extra 1024 leaves room for short streams with a run of nulls: 100 bytes may make 1124
    // values.
    explicit Allowance(size_t streamBytes) : left(streamBytes + 1024) {}

    void Spend(size_t values) {
        // Compared before subtracting, as the unsigned `left` would otherwise wrap round to a huge
        // allowance.
        Require(values <= left, "The stream holds more values than its length allows");
        left -= values;
    }

private:
    size_t left;
};

// Reads in two passes, since a reference may come before its target: first every object under its id, then the tree.
class Reader {
public:
    Reader(std::string_view bytes, std::span<const std::string_view> onlyTypes)
        : rest(bytes), onlyTypes(onlyTypes), parsing(bytes.size()), unfolding(bytes.size()) {}

    StoredValue Root() {
        Require(!rest.empty(), "The stream is empty");
        Require(Number<Tag>() == Tag::Header, "The stream has no header");
        const int32_t rootId = Number<int32_t>();
        Number<int32_t>();
        // The operands are read from left to right: the major version, then the minor.
        Require(Number<int32_t>() == 1 && Number<int32_t>() == 0, "The stream has an unknown version");
        // The returned slots can be ignored, because the objects themselves are now in `objects`.
        for (Tag tag = NextTag(); tag != Tag::End; tag = NextTag()) ReadSlot(tag, 0);
        return rootId == 0 ? StoredValue() : Unfold({.id = rootId}, 0);
    }

private:
    // A member or an element: the id of an object, or else a value.
    struct Slot {
        std::optional<int32_t> id;
        StoredValue value;
    };

    // A record has a shape and an array an element type; what has neither is a text.
    struct Parsed {
        std::shared_ptr<const StoredShape> shape;
        std::optional<StoredType> element;
        std::string_view text;
        std::vector<Slot> slots;
    };

    // The one place that advances the stream, so this check covers every read.
    std::string_view Take(size_t count) {
        Require(count <= rest.size(), "The stream is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Copies the bytes because they may be unaligned. With a `size` below that of T, the upper
    // bytes stay 0; it must not be larger.
    template <class T>
    T Number(size_t size = sizeof(T)) {
        T value{};
        std::memcpy(&value, Take(size).data(), size);
        return value;
    }

    // The length comes in groups of seven bits, lowest first, and a set top bit means that another
    // follows: 0xAC 0x02 is 44 + 2 * 128 = 300. Five bytes are the most it may take.
    std::string_view Text() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "A text's length is malformed");
            const uint8_t byte = Number<uint8_t>();
            length |= size_t(byte & 0x7f) << shift;
            if (byte < 0x80) return Take(length);
        }
    }

    std::string Name() {
        const std::string_view name = Text();
        Require(name.size() <= MAX_NAME_BYTES, "A name is too long");
        return std::string(name);
    }

    // Library records may stand before any other record. Their id and name are read past here, so
    // callers do not meet them.
    Tag NextTag() {
        Tag tag = Number<Tag>();
        for (; tag == Tag::Library; tag = Number<Tag>()) {
            Number<int32_t>();
            Text();
        }
        return tag;
    }

    PrimitiveType ReadPrimitiveType() {
        const PrimitiveType type = Number<PrimitiveType>();
        // A size of 0 marks a type that is not supported. Refusing it also ensures that each
        // primitive consumes at least one byte.
        Require(SizeOf(type) > 0, "A primitive is of an unknown type");
        return type;
    }

    // Keeps the raw bits without extending the sign: an Int32 of -1 is held as 0xFFFFFFFF.
    Slot ReadPrimitive(PrimitiveType type) {
        return {.value = StoredValue(StoredPrimitive{type, Number<uint64_t>(SizeOf(type))})};
    }

    StoredType ReadType(StoredType::Kind kind) {
        // The kind comes straight from the stream and may be any number, so it is checked before
        // it decides what to read next.
        Require(kind <= StoredType::PrimitiveArray, "A member is of an unknown kind");
        StoredType type{kind};
        if (kind == StoredType::Primitive || kind == StoredType::PrimitiveArray) type.primitive = ReadPrimitiveType();
        if (kind == StoredType::SystemClass || kind == StoredType::GameClass) type.name = Name();
        if (kind == StoredType::GameClass) Number<int32_t>();
        return type;
    }

    bool Allowed(std::string_view name) const {
        // A collection's name goes on with its type arguments in brackets, so only the part before
        // them is compared.
        const std::string_view generic = name.substr(0, name.find('['));
        return onlyTypes.empty() || std::ranges::count(onlyTypes, name) > 0 || generic == LIST ||
               generic == DICTIONARY || generic == PAIR || generic == COMPARER;
    }

    std::shared_ptr<const StoredShape> ReadShape(StoredType::Kind kind) {
        StoredShape shape{StoredType::Named(kind, Name())};
        if (!Allowed(shape.type.name)) throw StoredDataError("The type " + shape.type.name + " is not allowed here");
        // All names come first, then all kinds, then the details of each type, so these loops
        // cannot be merged. Nothing is reserved for the count: each name takes at least a byte, so
        // an inflated count runs into the end of the stream.
        for (uint32_t left = Number<uint32_t>(); left > 0; --left) shape.members.push_back({Name()});
        for (StoredShape::Member& member : shape.members) member.type.kind = Number<StoredType::Kind>();
        for (StoredShape::Member& member : shape.members) member.type = ReadType(member.type.kind);
        if (kind == StoredType::GameClass) Number<int32_t>();
        return std::make_shared<const StoredShape>(std::move(shape));
    }

    std::shared_ptr<const StoredShape> ReadEarlierShape() {
        const auto found = objects.find(Number<int32_t>());
        // The id must be that of a record already begun; a text or an array has no shape to share.
        Require(found != objects.end() && found->second.shape, "A record names an unknown class");
        return found->second.shape;
    }

    // Reads `count` slots, whose types `typeAt` gives.
    template <class TypeAt>
    void ReadSlots(Parsed& object, size_t count, TypeAt typeAt, int depth) {
        // Charged before any slot is made, so an inflated count fails before it can take up
        // memory.
        parsing.Spend(count);
        std::vector<Slot>& slots = object.slots;
        while (slots.size() < count) {
            const StoredType& type = typeAt(slots.size());
            // A primitive's type is known from the shape or the array, so its bytes follow without
            // a tag.
            if (type.kind == StoredType::Primitive) {
                slots.push_back(ReadPrimitive(type.primitive));
            } else if (const Tag tag = NextTag(); tag == Tag::FewNulls || tag == Tag::ManyNulls) {
                const size_t nulls = Number<uint32_t>(tag == Tag::FewNulls ? 1 : 4);
                // Only arrays may hold runs, and a run must end within its array: with 4 of 10
                // slots read, at most 6 nulls can follow.
                Require(object.element && nulls <= count - slots.size(), "A run of nulls does not fit its array");
                slots.resize(slots.size() + nulls);
            } else {
                slots.push_back(ReadSlot(tag, depth + 1));
            }
        }
    }

    void ReadRecord(Parsed& record, std::shared_ptr<const StoredShape> shape, int depth) {
        // Set before the slots are read, so that a nested record of the same class can already
        // refer to this one's shape.
        record.shape = shape;
        const auto typeAt = [&](size_t i) -> const StoredType& { return shape->members[i].type; };
        ReadSlots(record, shape->members.size(), typeAt, depth);
    }

    void ReadArray(Parsed& array, Tag tag, int depth) {
        if (tag == Tag::Array) Require(Number<uint8_t>() == 0 && Number<int32_t>() == 1, "An array is not a plain row");
        // The count stands before the element type, so it is read ahead of the switch.
        const uint32_t count = Number<uint32_t>();
        switch (tag) {
            case Tag::Array: array.element = ReadType(Number<StoredType::Kind>()); break;
            case Tag::PrimitiveArray: array.element = ReadType(StoredType::Primitive); break;
            case Tag::StringArray: array.element = StoredType{StoredType::String}; break;
            default: array.element = StoredType{StoredType::Object};
        }
        const auto typeAt = [&](size_t) -> const StoredType& { return *array.element; };
        ReadSlots(array, count, typeAt, depth);
    }

    Slot ReadSlot(Tag tag, int depth) {
        Require(depth < MAX_DEPTH, "The records are nested too deeply");
        if (tag == Tag::Null) return {};
        if (tag == Tag::BoxedPrimitive) return ReadPrimitive(ReadPrimitiveType());
        const int32_t id = Number<int32_t>();
        // Not looked up yet, since the target may still be to come; Unfold checks it.
        if (tag == Tag::Reference) return {.id = id};

        const auto [entry, isNew] = objects.try_emplace(id);
        Require(isNew, "Two objects have the same id");
        // This reference is held while nested records add further objects, which is sound because
        // std::map does not move its elements.
        Parsed& object = entry->second;
        switch (tag) {
            case Tag::String: object.text = Text(); break;
            case Tag::ClassWithId: ReadRecord(object, ReadEarlierShape(), depth); break;
            case Tag::SystemClass: ReadRecord(object, ReadShape(StoredType::SystemClass), depth); break;
            case Tag::GameClass: ReadRecord(object, ReadShape(StoredType::GameClass), depth); break;
            case Tag::Array:
            case Tag::PrimitiveArray:
            case Tag::ObjectArray:
            case Tag::StringArray: ReadArray(object, tag, depth); break;
            default: throw StoredDataError("The stream holds an unknown kind of record");
        }
        return {.id = id};
    }

    StoredValue Unfold(const Slot& slot, int depth) {
        if (!slot.id) return slot.value;
        // A circle of references never ends by itself, so it is caught here when the depth reaches
        // 64.
        Require(depth < MAX_DEPTH, "The records are circular or nested too deeply");
        const auto found = objects.find(*slot.id);
        Require(found != objects.end(), "A reference leads nowhere");
        const Parsed& object = found->second;
        // Each unfolded array carries a copy of its element type, so the type's name is charged as
        // a text would be.
        const size_t textBytes = object.element ? object.element->name.size() : object.text.size();
        // An array of 10 whose element name has 160 bytes costs 10 + 10 = 20. This comes before
        // the memory is reserved.
        unfolding.Spend(object.slots.size() + textBytes / TEXT_BYTES_PER_VALUE);

        std::vector<StoredValue> values;
        values.reserve(object.slots.size());
        for (const Slot& inner : object.slots) values.push_back(Unfold(inner, depth + 1));
        // Of the id, only its sign passes into the record.
        if (object.shape) return StoredValue(StoredRecord{object.shape, std::move(values), *slot.id < 0});
        if (object.element) return StoredValue(StoredArray{*object.element, std::move(values)});
        return StoredValue(std::string(object.text));
    }

    std::string_view rest;
    std::span<const std::string_view> onlyTypes;
    Allowance parsing;
    // A budget of its own, because an object read once may be unfolded many times.
    Allowance unfolding;
    std::map<int32_t, Parsed> objects;
};

}  // namespace

StoredValue Read(std::string_view bytes, std::span<const std::string_view> onlyTypes) {
    return Reader(bytes, onlyTypes).Root();
}

}  // namespace Nrbf
