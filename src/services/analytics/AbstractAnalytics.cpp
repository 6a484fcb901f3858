/*
 * Turns earned and spent currency into an ordinary event, for adapters that do not override these
 * calls with their SDK's own.
 */
#include "services/analytics/AbstractAnalytics.h"

#include "platform/serialization/Format.h"

namespace Kestrom {

void AbstractAnalytics::LogEarnCurrency(const std::string& currency, int amount, const std::string& type,
                                        const std::string& id) {
    // The currency becomes part of the event's name: "Gold" gives "Earn Gold".
    LogCurrency(Format(Analytics::EventEarnCurrency, currency), amount, type, id);
}

void AbstractAnalytics::LogSpendCurrency(const std::string& currency, int amount, const std::string& type,
                                         const std::string& id) {
    LogCurrency(Format(Analytics::EventSpendCurrency, currency), amount, type, id);
}

void AbstractAnalytics::LogCurrency(std::string_view name, int amount, const std::string& type, const std::string& id) {
    // The amount travels twice: as a float value, which is exact only up to 16777216, and as text
    // with all its digits.
    LogEvent(name, float(amount), Analytics::Entries{{"source", type}, {"id", id}, {"amount", ToText(amount)}});
}

}  // namespace Kestrom
