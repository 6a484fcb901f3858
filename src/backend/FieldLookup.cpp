/*
 * Finds a value in nested maps by its slash-separated path, and reports one of the wrong kind.
 */
#include "backend/FieldLookup.h"

#include "backend/FieldDump.h"
#include "platform/serialization/Format.h"

const FieldValue* FieldLookup::Find(std::string_view path) const {
    // For "r/v", the first round steps into r and leaves "v", and the second finds v and returns
    // it. A value on the way that is not a map ends the walk with null.
    for (const FieldValue* value = &data; value->is_object();) {
        const size_t slash = path.find('/');
        const auto entry = value->find(std::string(path.substr(0, slash)));
        if (entry == value->end()) break;
        value = &*entry;
        if (slash == std::string_view::npos) return value;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

void FieldLookup::ThrowTypeError(const FieldValue& value, std::string_view path) {
    throw FieldTypeError(Format("Unexpected {0} at {1}", FieldDump::KindOf(value), path));
}
