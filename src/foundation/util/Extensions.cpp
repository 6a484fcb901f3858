/*
 * Holds the parts of Extensions that need full JSON, HTTP or vector types, which keeps those
 * includes out of the header.
 */
#include "foundation/util/Extensions.h"

#include <limits>
#include <numeric>

#include <nlohmann/json.hpp>

#include "platform/net/HttpRequest.h"
#include "platform/objects/Log.h"
#include "platform/serialization/JsonText.h"

namespace {

template <class... Types>
bool IsOneOf(const std::type_info& type) {
    // Compares exact types, so bool, char and enumerations do not count as numeric.
    return ((type == typeid(Types)) || ...);
}

}  // namespace

bool Extensions::IsNumericType(const std::type_info& type) {
    return IsOneOf<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double>(type);
}

std::optional<std::string> Extensions::GetResponseBody(const HttpResponse& response) {
    if (response.body.empty()) return std::nullopt;
    return response.body;
}

std::optional<nlohmann::ordered_json> Extensions::GetJsonResponse(const HttpResponse& response) {
    if (response.body.empty()) return std::nullopt;
    try {
        nlohmann::ordered_json json = JsonText::Parse(response.body);
        // An array or a bare number parses well but still gives nothing, and unlike a parse
        // failure it is not logged.
        if (json.is_object()) return std::make_optional(std::move(json));
    } catch (const std::invalid_argument& failure) {
        Log::Error(failure.what());
    }
    return std::nullopt;
}

float3 Extensions::AverageNormal(std::span<const float3> normals) {
    const float3 sum = std::accumulate(normals.begin(), normals.end(), float3());
    // The test is on the squared length, so sums shorter than about 0.00035 are returned as they
    // are. Normalizing a zero sum would divide by zero.
    return glm::dot(sum, sum) > std::numeric_limits<float>::epsilon() ? glm::normalize(sum) : sum;
}
