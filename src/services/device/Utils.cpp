/*
 * Joins the pairs in the order given, duplicates included: a=1 and b=2 become {"a" : "1", "b" :
 * "2"}.
 */
#include "services/device/Utils.h"

std::string Utils::ToJsonString(const std::vector<std::pair<std::string, std::string>>& data) {
    std::string entries;
    for (const auto& [key, value] : data) {
        if (!entries.empty()) entries += ", ";
        entries += '"' + key + "\" : \"" + value + '"';
    }
    return '{' + entries + '}';
}
