#pragma once

#include "backend/FieldLookup.h"

// A token that is a map: the Base64 of a JSON object.
class MapBasedData : public FieldLookup {
public:
    // Anything but a map gives an empty one.
    explicit MapBasedData(Fields map = {});

    // A token that cannot be read is logged, and gives an empty map.
    static MapBasedData FromToken(std::string_view token);

    std::string Base64String() const;

    // Reading takes the key as a path. Writing does not: it always sets one top-level entry.
    const FieldValue* Item(std::string_view key) const { return Get<FieldValue>(key); }
    void SetItem(const std::string& key, FieldValue value) { data[key] = std::move(value); }

    // 0 without a text; throws std::invalid_argument for a text that is no number.
    float StringAsFloat(std::string_view path) const;

    // Into the log.
    void Dump() const;
};
