/*
 * Gives the rest of the game static access to the scene's main components and carries the requests
 * that end or pay out a run. A prestige first locks play, then has the arena start its part, and
 * leaves the actual reset to PrestigeReset at the end of a later frame; a prestige plus pays at
 * once and saves. The backup helpers treat three stores and the preferences as one set, named by a
 * file extension. The instance itself handles frame rate, consent and share events while it is
 * enabled.
 */
#include "game/startup/Globals.h"

#include "economy/pieces/CardEvolve.h"
#include "economy/prestige/RelicReward.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Executor.h"
#include "foundation/util/GlobalExecutor.h"
#include "foundation/util/Logger.h"
#include "game/battle/Arena.h"
#include "game/battle/Formular.h"
#include "game/board/BoardView.h"
#include "game/board/CardView.h"
#include "game/board/Game.h"
#include "game/startup/ChangeSceneManager.h"
#include "game/startup/Constants.h"
#include "game/startup/PrestigeReset.h"
#include "platform/device/Files.h"
#include "platform/device/ShareChooser.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/reflection/TypeInfo.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/effects/BeerViewManager.h"
#include "presentation/effects/CoinStore.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/Menu.h"
#include "services/ads/Mediation.h"
#include "services/device/Device.h"
#include "services/device/SharePopup.h"
#include "services/device/Utils.h"

using Kestrom::Settings;

namespace {

// Cards leave the board in this many staggered groups, each with its own time window.
constexpr int RECALL_WAVES = 5;
constexpr float RECALL_WAVE_SECONDS = 0.4f;

// A start may remove what a kill left of the prestige's copies.
const Files::OwnCopies PRESTIGE_COPIES{Globals::PRESTIGE_EXT};

}  // namespace

// The assigned fields are static, so the Global scope applies to each entry: they belong to no
// single Globals object. A new component reference needs an entry here as well as its declaration.
const TypeInfo& Globals::Type() {
    constexpr auto GLOBAL = AutoAssignAttribute::Scope::Global;
    // clang-format off
    static const TypeInfo type(typeid(Globals), {
        AutoAssign("hud", &Globals::hud, GLOBAL),
        AutoAssign("menu", &Globals::menu, GLOBAL),
        AutoAssign("cameraExchange", &Globals::cameraExchange, GLOBAL),
        AutoAssign("coinStore", &Globals::coinStore, GLOBAL),
        AutoAssign("cardEvolve", &Globals::cardEvolve, GLOBAL),
        AutoAssign("game", &Globals::game, GLOBAL),
        AutoAssign("arena", &Globals::arena, GLOBAL),
        AutoAssign("boardView", &Globals::boardView, GLOBAL),
    });
    // clang-format on
    return type;
}

// The input knows one touch only, so there is no multi-touch to turn off.
void Globals::Awake() {
    Engine::Current().targetFrameRate = FRAME_RATE;
    Engine::Current().keepScreenAwake = true;
}

void Globals::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::MOPUB_INITIALIZED, {this, &Globals::ApplyGdprConsent});
    EventDispatcher::Instance().AddListener(EventName::GDPR_CHANGED, {this, &Globals::ApplyGdprConsent});
    ShareChooser::Instance().Completed += {this, &Globals::OnShareCompleted};
    // Neither event has to fire after this point, so the present consent is applied at once.
    ApplyGdprConsent();
}

// Mirrors OnEnable entry for entry; a listener added there must be removed here, or it would
// outlive the enabled component.
void Globals::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::MOPUB_INITIALIZED, {this, &Globals::ApplyGdprConsent});
    EventDispatcher::Instance().RemoveListener(EventName::GDPR_CHANGED, {this, &Globals::ApplyGdprConsent});
    ShareChooser::Instance().Completed -= {this, &Globals::OnShareCompleted};
}

bool Globals::iPhoneX() {
    return Device::iPhoneX();
}

bool Globals::ShouldCheckPolicy() {
    return Mediation::GdprApplicable();
}

// Restriction needs both that GDPR applies and that the player restricted some policy. The ads
// consent is narrower: if only another policy is restricted, Formular is restricted but the
// consent status is still 1. The else branch matters because consent can be given back while the
// game runs.
void Globals::ApplyGdprConsent() {
    if (Mediation::GdprApplicable() && Settings::AnyPolicyRestricted()) {
        Formular::Instance().RestrictPolicy();
        Utils::SetConsentStatus(Settings::PolicyAdsRestricted() ? -1 : 1);
    } else {
        Formular::Instance().UnrestrictPolicy();
        Utils::SetConsentStatus(1);
    }
}

void Globals::OnShareCompleted(const std::string& message) {
    Logger::Debug(message);
    SharePopup::OnShared();
}

// Only the relics are filled in; the starting level and gold keep the defaults of PrestigeData.
PrestigeData Globals::GetPrestigeData() {
    return {.relics = RelicReward::ForStage(Settings::CurrentLevel())};
}

SecuredLong Globals::BeanChestBonus() {
    return RelicReward::ForBestStage();
}

bool Globals::IsPrestiging() {
    return arena && arena->State() == FightingState::PRESTIGING;
}

void Globals::Prestige() {
    const ChangeSceneStatus status = ChangeSceneManager::instance->Status();
    if (status != ChangeSceneStatus::Idle)
        return Logger::ErrorFormat("Prestige in invalid state {0}", ToString(status));

    LockGame();
    if (!arena->Prestige()) return;
    SoundManager::instance->PlaySoundPrestigeLauch();
    // The reset takes down the board and the models, so it does not run inside the caller's frame.
    GlobalExecutor::ExecuteOnNextEndFrame(&PrestigeReset::DoPrestige);
}

void Globals::PrestigePlus() {
    const SecuredLong relics = GetPrestigeData().relics;
    // The amount is noted and the prestige counted before SavePlus, which copies the new count
    // into the preferences beside the note and then saves everything together.
    Settings::SetPrestigePlusRelics(relics);
    if (relics > 0) PreslessData::Instance().AddRelics(relics);
    PrestigeReset::CountPrestige();
    PrestigeReset::SavePlus();
    BeerViewManager::instance->CollectInCenter(double(int64_t(relics)));
}

// DoPrestige1 and Prestige both call this, so a second call must do no harm. It stops the routines
// of Executor; work that must outlast the lock has to be scheduled afterwards or elsewhere, as
// Prestige does with GlobalExecutor.
void Globals::LockGame() {
    menu->DisableAllGraphicRaycasts();
    coinStore->Disable();
    cardEvolve->Disable();
    Settings::StopFireCoinChangedEvent();
    Executor::instance->StopAllRoutines();
    game->lockControl = true;
    arena->SetEnabled(false);
}

bool Globals::IsLocked() {
    return game && game->lockControl;
}

void Globals::DoPrestige1() {
    hud->DismissAllFrames();
    LockGame();
    int wave = 0;
    for (CardView* const card : Scene::FindAll<CardView>()) {
        // The first card gets wave 1 and the window from 0.4 to 0.8 seconds, the fourth gets 1.6
        // to 2.0, and the fifth wraps to wave 0 with 0 to 0.4. However many cards there are, the
        // last window closes at 2 seconds.
        wave = (wave + 1) % RECALL_WAVES;
        const float earliest = RECALL_WAVE_SECONDS * float(wave);
        card->ReCall(earliest, earliest + RECALL_WAVE_SECONDS);
    }
}

// The preferences go with the stores because they record what a prestige plus has paid in this run.
void Globals::BackupData(std::string_view extension) {
    SettingDataStorage::Instance().Backup(extension);
    PersistentDataStorage::Instance().Backup(extension);
    PreslessData::Instance().Backup(extension);
    Preferences::Backup(extension);
}

// Must cover the same four sets as BackupData. These calls are static, so they need no store
// instance.
void Globals::RemoveBackupData(std::string_view extension) {
    SettingDataStorage::RemoveBackup(extension);
    PersistentDataStorage::RemoveBackup(extension);
    PreslessData::RemoveBackup(extension);
    Preferences::RemoveBackup(extension);
}

// Repair goes first because it replaces files; ForgetUnsavedPlus then reads the preferences and
// PreslessData, which must come from the restored set.
void Globals::CheckRestoreLastPrestigeError() {
    PrestigeReset::Repair();
    PrestigeReset::ForgetUnsavedPlus();
}

Routine Globals::ScheduleCrash(float delay) {
    co_await WaitRealSeconds(delay);
    Engine::Current().Quit();
}
