#pragma once

#include <string>
#include <string_view>

#include "economy/prestige/PrestigeData.h"
#include "platform/objects/Component.h"
#include "platform/reflection/Reflected.h"

class Arena;
class BoardView;
class CameraExchange;
class CardEvolve;
class CoinStore;
class Game;
class HUD1;
class Menu;

// The way to the main components of the current scene, and the front door of the prestige. It also sets the frame rate
// and applies the privacy consent.
class Globals : public Component, public Reflected {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr std::string_view PRESTIGE_EXT = ".p0";
    static constexpr std::string_view BACKUP_EXT = ".b0";  // of copies that older versions left behind

    // Filled by an AutoAssignFields before anything else in the scene wakes.
    static inline Ref<HUD1> hud;
    static inline Ref<Menu> menu;
    static inline Ref<CameraExchange> cameraExchange;
    static inline Ref<CoinStore> coinStore;
    static inline Ref<CardEvolve> cardEvolve;
    static inline Ref<Game> game;
    static inline Ref<Arena> arena;
    static inline Ref<BoardView> boardView;

    static bool iPhoneX();
    static bool ShouldCheckPolicy();

    // The reward of a prestige made now, and the relics in a treasure chest.
    static PrestigeData GetPrestigeData();
    static SecuredLong BeanChestBonus();

    // Ends the run at the end of the next frame and reloads the scene. Refused while another transition plays.
    static void Prestige();

    // From that call until the reload.
    static bool IsPrestiging();

    // Pays the relics now and lets the run go on. The prestige that ends it pays only the rest.
    static void PrestigePlus();

    // Freezes play until the scene is reloaded.
    static void LockGame();

    // From the lock of a prestige until the reload; the recall of the cards comes before IsPrestiging.
    static bool IsLocked();

    // Closes the popups, locks the game and recalls every cannon from the board.
    static void DoPrestige1();

    static void BackupData(std::string_view extension);
    static void RemoveBackupData(std::string_view extension);

    // Undoes a prestige that never finished. It replaces files, so it must run before any store is loaded.
    static void CheckRestoreLastPrestigeError();

    // Ends the game after `delay` real seconds, without saving.
    static Routine ScheduleCrash(float delay);

    void ApplyGdprConsent();
    void OnShareCompleted(const std::string& message);

    static const TypeInfo& Type();
    const TypeInfo& GetType() const override { return Type(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
