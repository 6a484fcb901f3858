/*
 * Lends out the text at the front of the free list, makes one only when none is free, and gets it
 * back through the callback handed to Setup.
 */
#include "presentation/effects/CoinTextStore.h"

#include "presentation/effects/TextFlyUp.h"

void CoinTextStore::ShowCoinText(std::string_view text, float3 position) {
    if (listText.empty()) GenCoinText();
    const Ref<TextFlyUp> flyUp = listText.front();
    listText.erase(listText.begin());
    // The callback returns the text to the list, so a text that is still showing is not handed out
    // again.
    flyUp->Setup(text, position, {this, [this, flyUp] { AddToListText(*flyUp); }});
}

void CoinTextStore::GenCoinText() {
    AddToListText(*textTemplate.Instantiate(&Owner()).Get<TextFlyUp>());
}

void CoinTextStore::AddToListText(TextFlyUp& text) {
    listText.emplace_back(text);
    text.Owner().SetActive(false);
}
