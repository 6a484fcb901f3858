#pragma once

class DataValue;

enum class GameControlStyle { DragDrop, Swipe, DragShadow };

// The numbers that shape play as a whole, from assets/tuning/GameConfig.json. A field that the file leaves out keeps
// the default below.
class GameConfig {
public:
    static GameConfig& Instance();

    explicit GameConfig(const DataValue& data);

    GameControlStyle controlStyle = GameControlStyle::DragDrop;
    double cardBaseDps = 1;  // damage per second of a level-1 card
    int criticalDamageMin = 2;
    int criticalDamageMax = 5;
    float cardDuration = 10;               // seconds to a generated card
    float probabilityHaveHighCard = 0.1f;  // that a generated card is a lucky one
    double baseCardCost = 8;               // gold, in the card shop
    int CardMinAddition = 1;               // plus 1: the lowest level of a lucky card
    int CardMaxAddition = -4;              // plus the best revealed level: the highest level of a lucky card
    int cellsInit = 3;                     // cards dealt to an empty board
    float timeMergeCardEffect = 0;         // seconds of a card's flight to its merge
    float AttackDuration = 3;              // seconds between a cannon's shots
    float SpecialAnimCannon = 0.1f;        // the chance of a cannon's special animation
    float timeDelayShowAd = 1.5f;          // seconds from the sponsor popup to its interstitial
};
