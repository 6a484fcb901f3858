#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/objects/Math.h"

struct HttpResponse;

// Small operations on types, collections, vectors and web responses.
class Extensions {
public:
    static bool IsNumericType(const std::type_info& type);

    // Those of an enumeration's `values` that the mask selects. With `bitmask` the values are flags themselves;
    // without, each is the number of its bit, modulo 32.
    template <class T>
    requires std::is_enum_v<T>
    static std::vector<T> GetEnumValues(std::span<const T> values, int64_t mask, bool bitmask) {
        std::vector<T> selected;
        for (const T value : values) {
            const int64_t bits = bitmask ? int64_t(value) : int32_t(1u << (int64_t(value) & 31));
            if (mask & bits) selected.push_back(value);
        }
        return selected;
    }

    // Nothing when no data came.
    static std::optional<std::string> GetResponseBody(const HttpResponse& response);

    // Nothing unless the body is a JSON object; a body that does not parse is logged.
    static std::optional<nlohmann::ordered_json> GetJsonResponse(const HttpResponse& response);

    // The keys that occur more than once, each once, in the order of their first occurrence.
    template <class T, class Selector>
    static auto FindDuplicates(const std::vector<T>& list, Selector keySelector) {
        std::vector<std::decay_t<std::invoke_result_t<Selector, const T&>>> keys, duplicates;
        for (const T& item : list) keys.push_back(keySelector(item));
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            const bool first = std::find(keys.begin(), key, *key) == key;
            if (first && std::find(key + 1, keys.end(), *key) != keys.end()) duplicates.push_back(*key);
        }
        return duplicates;
    }

    template <class T>
    static std::vector<T> Add(std::vector<T> array, T item) {
        array.push_back(std::move(item));
        return array;
    }

    // The direction of the sum of a collision's contact normals; the sum itself when they cancel out.
    static float3 AverageNormal(std::span<const float3> normals);
    static float3 Multiply(float3 a, float3 b) { return a * b; }
};
