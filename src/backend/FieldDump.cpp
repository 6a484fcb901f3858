/*
 * Turns field maps and reply bodies into log text. Lines and Body both go through Masked, which
 * decodes the result before it masks, since secrets inside encoded text would otherwise be missed.
 * Masking works on a copy, so the caller's fields keep their values.
 */
#include "backend/FieldDump.h"

#include "foundation/util/Logger.h"
#include "platform/crypto/Base64.h"
#include "platform/serialization/JsonText.h"

namespace {

// Compared with the whole key, case included, so a new secret field needs its exact name here.
constexpr std::string_view SECRET_FIELDS[] = {"password", "new_password", "fb_token", "token"};

std::string LengthOnly(std::string_view text) {
    return Format("({0} bytes, not JSON)", text.size());
}

void MaskSecrets(FieldValue& value) {
    if (!value.is_structured()) return;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        // The is_object test must come first, because key() throws on the iterator of a list.
        const bool secret = value.is_object() && std::ranges::count(SECRET_FIELDS, entry.key()) > 0;
        // A null stays null, which shows that no value was given. A secret that is itself a map or
        // list is replaced whole.
        if (secret && !entry->is_null()) {
            *entry = FieldDump::MASK;
        } else {
            MaskSecrets(*entry);
        }
    }
}

// The result is left decoded, which is how a reader of the log wants it anyway.
void DecodeResult(Fields& reply) {
    // On anything but an object find gives end, so a list or a bare value passes through
    // unchanged.
    const auto result = reply.find("r");
    if (result == reply.end() || !result->is_string()) return;
    const std::string text = *result;
    try {
        // Only a map or list replaces the text: "MTIz" decodes to the valid JSON 123, yet stays as
        // it is.
        if (FieldValue decoded = JsonText::Parse(Base64::Decode(text)); decoded.is_structured()) *result = decoded;
    } catch (const std::invalid_argument&) {
        if (reply.contains("signed")) *result = LengthOnly(text);
    }
}

FieldValue Masked(FieldValue value) {
    DecodeResult(value);
    MaskSecrets(value);
    return value;
}

std::string TextOf(const FieldValue& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return ToText(value.get<bool>());
    if (value.is_number_float()) return ToText(value.get<double>());
    return JsonText::Write(value);
}

// A map {"a": {"b": 5}} at indent 0 gives "a:", then a tab and " b = <integer>5". Lists are not
// descended into but written as JSON on one line.
void AppendLines(const Fields& fields, int indent, std::string& text) {
    const std::string tabs(std::max(indent, 0), '\t');
    for (const auto& [key, value] : fields.items()) {
        if (value.is_object()) {
            text += Format("{0}{1}:\n", tabs, key);
            AppendLines(value, indent + 1, text);
        } else if (value.is_null()) {
            Logger::Debug(key);
        } else {
            text += Format("{0} {1} = <{3}>{2}\n", tabs, key, TextOf(value), FieldDump::KindOf(value));
        }
    }
}

}  // namespace

std::string FieldDump::Lines(const Fields& fields, int indent) {
    std::string text;
    AppendLines(Masked(fields), indent, text);
    return text;
}

std::string FieldDump::Body(std::string_view body) {
    if (body.empty()) return {};
    try {
        return JsonText::Write(Masked(JsonText::Parse(body)));
    } catch (const std::invalid_argument&) {
        return LengthOnly(body);
    }
}

// The library's type_name calls both kinds "number", so they are told apart first.
std::string_view FieldDump::KindOf(const FieldValue& value) {
    if (value.is_number_integer()) return "integer";
    if (value.is_number_float()) return "double";
    return value.type_name();
}
