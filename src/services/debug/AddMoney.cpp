/*
 * Reads an amount of gold from one text field and hands it to Settings, to be added or spent.
 */
#include "services/debug/AddMoney.h"

#include "foundation/storage/Settings.h"
#include "platform/serialization/NumberText.h"
#include "platform/ui/Text.h"

std::optional<double> AddMoney::GoldIn(const Text& field) {
    const std::optional<double> amount = ParseDouble(field.GetText());
    // An infinity or a NaN counts as no number, so neither reaches the balance.
    return amount && std::isfinite(*amount) ? amount : std::nullopt;
}

void AddMoney::AddCoin() const {
    if (const auto amount = GoldIn(*coinTxt)) Kestrom::Settings::AddCoins(*amount);
}

void AddMoney::SpendCoin() const {
    if (const auto amount = GoldIn(*coinTxt)) Kestrom::Settings::SpendCoins(*amount);
}
