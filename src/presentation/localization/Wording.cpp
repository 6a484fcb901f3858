/*
 * Works on the raw bytes of UTF-8 text with no locale: Replace fills placeholders, Split cuts
 * lists and ToUpper makes capitals. ToUpper calls Replace first, then overwrites the letters in
 * place.
 */
#include "presentation/localization/Wording.h"

namespace {

// For a character that UTF-8 writes in two bytes, as it does its capital.
char32_t Capital(char32_t code) {
    // ÷ stands among these letters without being one, so it is left out.
    if (code >= U'à' && code <= U'þ' && code != U'÷') return code - U'à' + U'À';
    if (code >= U'а' && code <= U'я') return code - U'а' + U'А';
    if (code == U'ё') return U'Ё';
    if (code == U'œ') return U'Œ';
    if (code == U'ÿ') return U'Ÿ';
    return code;
}

}  // namespace

std::string Wording::Replace(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string result;
    // An empty placeholder skips the loop, since it would be found at 0 for ever.
    while (!placeholder.empty()) {
        const size_t at = text.find(placeholder);
        if (at == text.npos) break;
        result.append(text.substr(0, at)).append(value);
        text.remove_prefix(at + placeholder.size());
    }
    return result.append(text);
}

std::string Wording::ToUpper(std::string_view text) {
    // Done ahead of the loop, because the capital is two letters and Capital returns one.
    std::string result = Replace(text, "ß", "SS");
    for (size_t i = 0; i < result.size(); ++i) {
        char& first = result[i];
        if (first >= 'a' && first <= 'z') {
            first = char(first - 'a' + 'A');
        } else if ((first & 0xe0) == 0xc0 && i + 1 < result.size()) {
            char& second = result[++i];
            // Both bytes are rewritten, as the first can change too: я (D1 8F) is U+044F, its
            // capital U+042F, written D0 AF.
            const char32_t capital = Capital(char32_t((first & 0x1f) << 6 | (second & 0x3f)));
            first = char(0xc0 | capital >> 6);
            second = char(0x80 | (capital & 0x3f));
        }
    }
    return result;
}

std::vector<std::string> Wording::Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}
