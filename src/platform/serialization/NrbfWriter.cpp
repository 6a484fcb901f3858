#include <algorithm>
#include <unordered_map>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfFormat.h"

namespace Nrbf {
namespace {

// Writes breadth first: a record or an array is referred to where it belongs, and follows when its turn comes. Texts
// and by-value records stand in place, the latter under negative ids.
class Writer {
public:
    std::string Stream(const StoredValue& root) {
        if (root.Primitive()) throw std::invalid_argument("A primitive cannot be the root of a stream");
        Number(Tag::Header);
        for (const int32_t field : {root ? Enqueue(root) : 0, -1, 1, 0}) Number(field);
        for (size_t i = 0; i < queue.size(); ++i) WriteObject(queue[i].first, *queue[i].second);
        Number(Tag::End);
        return std::move(bytes);
    }

private:
    struct WrittenShape {
        const StoredShape* shape = nullptr;
        int32_t id = 0;
    };

    template <class T>
    void Number(T value, size_t size = sizeof(T)) {
        bytes.append(reinterpret_cast<const char*>(&value), size);
    }

    void Text(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Number(uint8_t(length | 0x80));
        Number(uint8_t(length));
        bytes += text;
    }

    void Begin(Tag tag, int32_t id) {
        Number(tag);
        Number(id);
    }

    int32_t Enqueue(const StoredValue& value) {
        queue.emplace_back(++lastId, &value);
        return lastId;
    }

    // The library has to be announced before the first record that names it.
    void AnnounceLibrary(const StoredType& type) {
        if (type.kind != StoredType::GameClass || libraryId != 0) return;
        libraryId = ++lastId;
        Begin(Tag::Library, libraryId);
        Text(GAME_LIBRARY);
    }

    void WriteTypeDetails(const StoredType& type) {
        if (type.primitive != PrimitiveType::None) Number(type.primitive);
        if (type.kind == StoredType::SystemClass || type.kind == StoredType::GameClass) Text(type.name);
        if (type.kind == StoredType::GameClass) Number(libraryId);
    }

    void WriteShape(int32_t id, const StoredShape& shape) {
        WrittenShape& earlier = shapes[shape.type.name];
        if (earlier.shape && (earlier.shape == &shape || *earlier.shape == shape)) {
            Begin(Tag::ClassWithId, id);
            Number(earlier.id);
            return;
        }
        earlier = {&shape, id};
        AnnounceLibrary(shape.type);
        for (const StoredShape::Member& member : shape.members) AnnounceLibrary(member.type);

        const bool ofGame = shape.type.kind == StoredType::GameClass;
        Begin(ofGame ? Tag::GameClass : Tag::SystemClass, id);
        Text(shape.type.name);
        Number(int32_t(shape.members.size()));
        for (const StoredShape::Member& member : shape.members) Text(member.name);
        for (const StoredShape::Member& member : shape.members) Number(member.type.kind);
        for (const StoredShape::Member& member : shape.members) WriteTypeDetails(member.type);
        if (ofGame) Number(libraryId);
    }

    void WriteArrayHead(int32_t id, const StoredArray& array) {
        const StoredType& element = array.element;
        const Tag tag = element.kind == StoredType::Primitive ? Tag::PrimitiveArray
                        : element.kind == StoredType::String  ? Tag::StringArray
                        : element.kind == StoredType::Object  ? Tag::ObjectArray
                                                              : Tag::Array;
        AnnounceLibrary(element);
        Begin(tag, id);
        if (tag == Tag::Array) {
            Number(uint8_t(0));  // a plain row
            Number(int32_t(1));  // of one dimension
        }
        Number(int32_t(array.items.size()));
        if (tag == Tag::Array) Number(element.kind);
        WriteTypeDetails(element);
    }

    void WriteArray(int32_t id, const StoredArray& array) {
        WriteArrayHead(id, array);
        const std::vector<StoredValue>& items = array.items;
        for (size_t i = 0; i < items.size();) {
            size_t nulls = 0;
            while (nulls < UINT8_MAX && i + nulls < items.size() && items[i + nulls].IsNull()) ++nulls;
            if (nulls < 2) {
                WriteSlot(array.element, items[i++]);
            } else {
                Number(Tag::FewNulls);
                Number(uint8_t(nulls));
                i += nulls;
            }
        }
    }

    void WriteObject(int32_t id, const StoredValue& value) {
        if (const StoredRecord* const record = value.Record()) {
            WriteShape(id, *record->shape);
            for (size_t i = 0; i < record->members.size(); ++i) {
                WriteSlot(record->shape->members[i].type, record->members[i]);
            }
        } else if (value.Array()) {
            WriteArray(id, *value.Array());
        } else {
            Begin(Tag::String, id);
            Text(*value.Text());
        }
    }

    void WriteSlot(const StoredType& declared, const StoredValue& value) {
        if (value.IsNull()) {
            Number(Tag::Null);
        } else if (const StoredPrimitive* const primitive = value.Primitive()) {
            if (declared.kind != StoredType::Primitive) {
                Number(Tag::BoxedPrimitive);
                Number(primitive->type);
            }
            Number(primitive->bits, SizeOf(primitive->type));
        } else if (value.Text()) {
            WriteObject(++lastId, value);
        } else if (value.Record() && value.Record()->byValue && declared.kind != StoredType::Object) {
            WriteObject(-++lastId, value);
        } else {
            Begin(Tag::Reference, Enqueue(value));
        }
    }

    std::string bytes;
    int32_t lastId = 0;
    int32_t libraryId = 0;
    std::vector<std::pair<int32_t, const StoredValue*>> queue;
    std::unordered_map<std::string_view, WrittenShape> shapes;
};

}  // namespace

std::string Write(const StoredValue& root) {
    return Writer().Stream(root);
}

}  // namespace Nrbf
