/*
 * Packs a map of fields into the Base64 of its JSON, unpacks it again, and reads numbers that are
 * kept as texts.
 */
#include "backend/MapBasedData.h"

#include "backend/FieldDump.h"
#include "foundation/util/Logger.h"
#include "platform/crypto/Base64.h"
#include "platform/serialization/JsonText.h"

MapBasedData::MapBasedData(Fields map) {
    if (map.is_object()) data = std::move(map);
}

MapBasedData MapBasedData::FromToken(std::string_view token) {
    try {
        return MapBasedData(JsonText::Parse(Base64::Decode(token)));
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument ends here as an empty map; an exception of another type goes
        // on to the caller.
        Logger::DebugFormat("{0} {1}", error, "at MapBasedData.FromToken");
        return MapBasedData();
    }
}

std::string MapBasedData::Base64String() const {
    return Base64::Encode(JsonText::Write(data));
}

float MapBasedData::StringAsFloat(std::string_view path) const {
    const std::optional<std::string> text = Get<std::string>(path);
    if (!text) return 0;
    // "2.5" gives 2.5f. A text that is there but does not parse falls through to the throw, so it
    // cannot pass for 0.
    if (const std::optional<float> number = ParseFloat(*text)) return *number;
    throw std::invalid_argument(Format("The text at {0} is not a valid number", path));
}

void MapBasedData::Dump() const {
    Logger::DebugFormat("Dumped token: {0}", FieldDump::Lines(data));
}
