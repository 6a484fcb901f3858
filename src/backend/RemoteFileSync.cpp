/*
 * Downloads a text of key=value lines, stores it in the preferences, and sets the fields of a
 * reflected object from it by name. The check before storing and the later filling share
 * ReadPairs, so what the first accepts the second can parse. The text must be stored before
 * onStored runs, because that callback reads it back from the preferences.
 */
#include "backend/RemoteFileSync.h"

#include <map>

#include "foundation/util/CLog.h"
#include "platform/device/Preferences.h"
#include "platform/net/HttpTransfer.h"
#include "platform/serialization/Format.h"
#include "platform/serialization/LetterCase.h"
#include "platform/serialization/Utf8.h"
#include "presentation/localization/Wording.h"

namespace vek {

namespace {

using Pairs = std::map<std::string, std::string, std::less<>>;

// Empty pieces are dropped, so "a==b" reads like "a=b". A line that does not leave two pieces,
// such as "a=" or "a=b=c", is skipped silently. Nothing is trimmed here.
Pairs ReadPairs(std::string_view text) {
    Pairs pairs;
    for (std::string& line : Wording::Split(text, '\n')) {
        // With "\r\n" line ends the split leaves a '\r', which would otherwise become the last
        // character of the value.
        if (line.ends_with('\r')) line.pop_back();
        std::vector<std::string> pieces = Wording::Split(line, '=');
        std::erase(pieces, "");
        if (pieces.size() != 2) continue;
        // emplace keeps the first pair and reports false for a repeated key, so the throw comes
        // even when both values are equal.
        if (!pairs.emplace(pieces[0], pieces[1]).second) {
            throw std::invalid_argument(Format("The key {0} stands on two lines", pieces[0]));
        }
    }
    return pairs;
}

// Only a text that reads may replace the stored one, which every later GetData builds from, also after a restart. The
// preference file replaces bytes that are not UTF-8, so a text with any such byte would come back another one, in
// which two keys may have become one.
bool Readable(CLog::Tag tag, std::string_view text) {
    try {
        if (!IsUtf8(text)) throw std::invalid_argument("The text is not UTF-8");
        ReadPairs(text);
        return true;
    } catch (const std::invalid_argument& error) {
        CLog::Warn(tag, Format("Refused the file, and kept the stored one: {0}", error.what()));
        return false;
    }
}

std::optional<bool> ParseBool(std::string_view text) {
    constexpr std::string_view SPACE = " \t\v\f\r";
    // For a blank text the search gives npos, which std::min turns into the size, a prefix that
    // may be removed. Below, npos + 1 wraps to 0, and the empty text that is left is no bool.
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    text = text.substr(0, text.find_last_not_of(SPACE) + 1);
    if (EqualIgnoringCase(text, "true")) return true;
    if (EqualIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// Nothing unless the field is a T or an optional one.
template <class T>
std::any ConvertAs(const MemberInfo& field, std::string_view text, std::optional<T> (*parse)(std::string_view)) {
    // An empty std::any means that the field has another type and the next parser may try. A text
    // that does not parse throws instead, which ends the chain in Convert.
    const bool optional = field->ValueType() == typeid(std::optional<T>);
    if (!optional && field->ValueType() != typeid(T)) return {};
    const std::optional<T> value = parse(text);
    if (!value) throw std::invalid_argument(Format("\"{0}\" is not a valid value for {1}", text, field.name));
    return optional ? std::any(value) : std::any(*value);
}

std::any Convert(const MemberInfo& field, const std::string& text) {
    if (field->ValueType() == typeid(std::string)) return text;
    if (std::any flag = ConvertAs(field, text, &ParseBool); flag.has_value()) return flag;
    if (std::any real = ConvertAs(field, text, &ParseFloat); real.has_value()) return real;
    if (std::any integer = ConvertAs(field, text, &ParseInt); integer.has_value()) return integer;
    throw std::invalid_argument(Format("Has not data for {0}", field.name));
}

}  // namespace

void RemoteFileSync::Start() {
    if (&Instance() != this) Owner().DestroyNow();
}

// The url and key are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle.
Routine RemoteFileSync::FetchDataSync(std::string url, std::string key, Action onStored, float tryToResend) {
    while (true) {
        CLog::Log(*this, "Loading " + url);
        HttpTransfer transfer({.url = url});
        co_await transfer.Finished();
        if (!transfer.Response().Failed() && Readable(*this, transfer.Response().body)) {
            Preferences::SetString(key, transfer.Response().body);
            onStored();
            co_return;
        }
        if (tryToResend <= 0) co_return;
        co_await WaitSeconds(tryToResend);
    }
}

void RemoteFileSync::Fill(Reflected& target) const {
    const Pairs pairs = ReadPairs(Preferences::GetString(KeyOf(target.GetType())));
    for (const MemberInfo& field : target.GetType().Members()) {
        const auto pair = pairs.find(field.name);
        if (field.kind != MemberInfo::Kind::Field || pair == pairs.end()) continue;
        try {
            // A value that does not convert costs just its own field, which keeps what it held
            // before; the loop goes on. std::invalid_argument is a std::logic_error, so the
            // handler takes it.
            field->SetValue(&target, Convert(field, pair->second));
        } catch (const std::logic_error& error) {
            CLog::Log(*this, error.what());
        }
    }
}

bool RemoteFileSync::HasText(const TypeInfo& type) {
    return Preferences::HasKey(KeyOf(type));
}

}  // namespace vek
