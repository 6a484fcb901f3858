/*
 * Opens the popups of the main screen and handles the back key when no popup is open. The Show
 * methods go through Open, which covers the current popup, through OpenInstead, which closes it
 * where that is allowed, or through HUD::Show with flags of their own. The templated Show finds
 * the popup by class and can put a copy on screen when the original is in use. Data for a popup
 * travels as a std::any. Type() supplies the table from which HUD::Awake learns which popups
 * exist.
 */
#include "presentation/frames/HUD1.h"

#include "economy/achievements/AchievementPopup.h"
#include "economy/boxes/CollectGoldPopup.h"
#include "economy/boxes/GoldBoxData.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "economy/boxes/LuckyBoxController.h"
#include "economy/offline/OfflineGoldPanel.h"
#include "economy/powerups/AutoMergePopup.h"
#include "economy/powerups/HoldTappingPopup.h"
#include "economy/powerups/PopupX2Gold.h"
#include "economy/powerups/PopupX2Speed.h"
#include "economy/prestige/ArtifactAndPrestigePopup.h"
#include "economy/prestige/ConfirmPopup.h"
#include "economy/prestige/MoreBeanPopup.h"
#include "economy/prestige/PrestigeAskPopup.h"
#include "economy/shops/CardShopPopup.h"
#include "economy/shops/GemShopPopup.h"
#include "economy/shops/ReceiveCardPopup.h"
#include "game/board/Board.h"
#include "game/board/CardInfoPopup.h"
#include "game/board/NewCardPopup.h"
#include "game/board/NewTurretPopup.h"
#include "game/startup/Globals.h"
#include "game/startup/QuitGamePopup.h"
#include "platform/input/Input.h"
#include "platform/reflection/TypeInfo.h"
#include "presentation/frames/GameConfirmPopup.h"
#include "presentation/frames/NoticePopup.h"
#include "presentation/frames/NotificationPopup.h"
#include "presentation/frames/Tutorial.h"
#include "presentation/hud/LanguagePopup.h"
#include "presentation/hud/SettingsPanel.h"
#include "presentation/hud/StatisticPanel.h"
#include "services/ads/GiftBoxVideoPopUp.h"
#include "services/ads/SponsorAdsPopup.h"
#include "services/ads/VideoPopup.h"
#include "services/device/RatePopup.h"
#include "services/device/SharePopup.h"
#include "services/device/SupportPopup.h"
#include "services/device/ThankyouPopup.h"

// Built once, on the first call. HUD::Awake walks this table to fill type2Frame, so a popup
// missing here cannot be found by the templated Show, which then does nothing. Showing a popup by
// reference does not consult the table.
const TypeInfo& HUD1::Type() {
    // clang-format off
    static const TypeInfo type(typeid(HUD1), {
        // Messages and questions
        AutoAssign("notificationPopup", &HUD1::notificationPopup),
        AutoAssign("noticePopup", &HUD1::noticePopup),
        AutoAssign("gameConfirmPopup", &HUD1::gameConfirmPopup),
        AutoAssign("tutorial", &HUD1::tutorial),

        // New cards
        AutoAssign("newTurretPopup", &HUD1::newTurretPopup),
        AutoAssign("newCardPopup", &HUD1::newCardPopup),
        AutoAssign("cardInfoPopup", &HUD1::cardInfoPopup),

        // Shops
        AutoAssign("cardShopPopup", &HUD1::cardShopPopup),
        AutoAssign("gemShopPopup", &HUD1::gemShopPopup),
        AutoAssign("receivedCardPopup", &HUD1::receivedCardPopup),

        // Boxes, offline gold and videos
        AutoAssign("goldBoxDropedPopup", &HUD1::goldBoxDropedPopup),
        AutoAssign("collectGoldPopup", &HUD1::collectGoldPopup),
        AutoAssign("offlineGoldPanel", &HUD1::offlineGoldPanel),
        AutoAssign("giftBoxVideoPopUp", &HUD1::giftBoxVideoPopUp),
        AutoAssign("videoPopup", &HUD1::videoPopup),
        AutoAssign("sponsorAdsPopup", &HUD1::sponsorAdsPopup),

        // Power-ups and achievements
        AutoAssign("popupX2Speed", &HUD1::popupX2Speed),
        AutoAssign("popupX2Gold", &HUD1::popupX2Gold),
        AutoAssign("autoMergePopup", &HUD1::autoMergePopup),
        AutoAssign("holdTappingPopUp", &HUD1::holdTappingPopUp),
        AutoAssign("achievementPopup", &HUD1::achievementPopup),

        // Prestige and quitting
        AutoAssign("artifactAndPrestigePopup", &HUD1::artifactAndPrestigePopup),
        AutoAssign("moreBeanPopup", &HUD1::moreBeanPopup),
        AutoAssign("prestigeAskPopup", &HUD1::prestigeAskPopup),
        AutoAssign("confirmPopup", &HUD1::confirmPopup),
        AutoAssign("quitGamePopup", &HUD1::quitGamePopup),

        // Settings and what opens from them
        AutoAssign("settingsPanel", &HUD1::settingsPanel),
        AutoAssign("languagePopup", &HUD1::languagePopup),
        AutoAssign("statisticPopup", &HUD1::statisticPopup),
        AutoAssign("supportPopup", &HUD1::supportPopup),
        AutoAssign("thankyouPopup", &HUD1::thankyouPopup),
        AutoAssign("ratePopup", &HUD1::ratePopup),
        AutoAssign("sharePopup", &HUD1::sharePopup),
    });
    // clang-format on
    return type;
}

// HUD::Awake fills type2Frame only after this returns, so a templated Show called from here would
// find no popup.
void HUD1::OnAwake() {
    instance = this;
    // A popup wakes only at its first Show, so setup that cannot wait for that is run from here.
    cardShopPopup->Init();

    artifactAndPrestigePopup->Init();
}

void HUD1::OnUpdate() {
    // HUD::Update also comes here when the back key was released over a popup that may not be
    // dismissed, so Current() is tested as well as the key.
    if (!Input::BackReleased() || Current() || Globals::IsLocked()) return;
    LuckyBoxController* const reveal = LuckyBoxController::instance;
    // An open reveal takes the key, so the same press does not also bring up the quit question.
    if (reveal && reveal->IsShowingPopup()) return reveal->ClickedButtonClose();

    if (Globals::arena) ShowQuitGamePopup();
}

// Its gold stays pending, and is offered again with that of the absence which begins now.
void HUD1::OnPause() {
    // Acts only while the panel is on top; a covered one is left for ShowOfflineGoldPanel to
    // close.
    if (Current() == offlineGoldPanel.Get()) offlineGoldPanel->Dismiss(false);
}

// Messages and questions

void HUD1::ShowNotification(std::string_view header, std::string_view status, bool dismissCurrent) {
    // If this popup is on the stack already, Show refuses to push it again, but it has still been
    // handed the new text.
    notificationPopup->UpdateUI(header, status);
    Show(*notificationPopup, true, {}, dismissCurrent, true);
}

void HUD1::ShowNoticePopup(const std::string& info) {
    // The string is copied into a temporary std::any that ends with this call, so the popup must
    // take what it needs during Show, and must cast to std::string exactly.
    Open(*noticePopup, info);
}

void HUD1::ShowGameConfirmPopup(std::string_view header, std::string_view status, Action actionYes, Action actionNo) {
    // Opened first, so the popup is already active when its texts and actions are set.
    Open(*gameConfirmPopup);
    gameConfirmPopup->UpdateUI(header, status, std::move(actionYes), std::move(actionNo));
}

void HUD1::ShowTutorial() {
    // Appears without a fade and takes the place of the current popup if that one may be
    // dismissed.
    Show(*tutorial, false, {}, true, true);
}

// New cards

void HUD1::ShowNewTurretPopup(const NewTurretData& data) {
    // Appears without a fade, but only pauses the current popup, which resumes when this one
    // closes.
    Show(*newTurretPopup, false, data, false, true);
}

void HUD1::ShowNewCardPopup(const std::shared_ptr<Card>& card) {
    // The std::any holds a shared_ptr of its own, so the card stays alive at least until Show
    // returns.
    Open(*newCardPopup, card);
}

void HUD1::ShowPopupSpecialCard(const std::shared_ptr<Card>& card) {
    Open(*cardInfoPopup, card);
}

// Shops

void HUD1::ShowCardShopPopup() {
    // The limit is inclusive: with an opening level of 5, a best card of level 5 opens the shop
    // and one of level 4 does nothing.
    if (Board::Instance().MaxCardLevel() >= CardShopPopup::OpeningLevel()) OpenInstead(*cardShopPopup);
}

void HUD1::ShowGemShopPopup() {
    Open(*gemShopPopup);
}

void HUD1::ShowReceivedCardPopup(const std::string& info, bool dismissCurrent) {
    Show(*receivedCardPopup, true, info, dismissCurrent, true);
}

// Boxes, offline gold and videos

void HUD1::ShowGoldBoxPopUp(const GoldBoxData& box) {
    // Shown by class, so a second box that arrives while the first popup is on the stack gets a
    // copy instead of being refused.
    Show<GoldBoxDropedPopup>(true, box, false, true);
}

void HUD1::ShowCollectGoldPopup(const SecuredDouble& gold) {
    Show<CollectGoldPopup>(true, gold, false, true);
}

void HUD1::ShowOfflineGoldPanel(const SecuredDouble& gold) {
    // A panel that another popup covered through the absence still offers the old amount.
    if (offlineGoldPanel->Listener()) offlineGoldPanel->Dismiss(false);
    // Dismissing the old panel takes it off the stack through OnDismissed; otherwise this push
    // would be refused as a duplicate.
    Open(*offlineGoldPanel, gold);
}

void HUD1::ShowGiftBoxVideoPopUp(const VideoData& video) {
    Open(*giftBoxVideoPopUp, video);
}

void HUD1::ShowVideoPopup(const VideoData& video) {
    // The popup that asked for the video is closed rather than paused, so it does not return
    // afterwards.
    OpenInstead(*videoPopup, video);
}

void HUD1::ShowSponsorAdsPopup() {
    Open(*sponsorAdsPopup);
}

// Power-ups and achievements

void HUD1::ShowPopupX2Speed() {
    // Replaces the current popup, so moving from one offer to another does not pile them up.
    // Closing this one resumes whatever lay below the replaced popup.
    OpenInstead(*popupX2Speed);
}

void HUD1::ShowPopupX2Gold() {
    OpenInstead(*popupX2Gold);
}

void HUD1::ShowAutoMergePopup() {
    OpenInstead(*autoMergePopup);
}

void HUD1::ShowHoldTappingPopup() {
    OpenInstead(*holdTappingPopUp);
}

void HUD1::ShowAchievementPopup() {
    OpenInstead(*achievementPopup);
}

// Prestige and quitting

void HUD1::ShowArtifactAndPrestige() {
    Open(*artifactAndPrestigePopup);
}

void HUD1::ShowMoreBeanPopup() {
    Open(*moreBeanPopup);
}

void HUD1::ShowPrestigeAskPopup() {
    Open(*prestigeAskPopup);
}

void HUD1::ShowPrestigeAskPopup(bool prestigePlus) {
    // The flag is set once the popup has been opened, so it reaches an active object.
    ShowPrestigeAskPopup();
    prestigeAskPopup->SetPrestigePlus(prestigePlus);
}

void HUD1::ShowConfirmPopup(const std::string& info) {
    Open(*confirmPopup, info);
}

void HUD1::ShowQuitGamePopup() {
    Open(*quitGamePopup);
}

// Settings and what opens from them

void HUD1::ShowSettingsPanel() {
    OpenInstead(*settingsPanel);
}

void HUD1::ShowLanguagePopup() {
    // Covers the settings instead of replacing them, so they resume when this popup closes.
    Open(*languagePopup);
}

void HUD1::ShowStatisticPopup() {
    Open(*statisticPopup);
}

void HUD1::ShowSupportPopup() {
    Open(*supportPopup);
}

void HUD1::ShowThankyouPopup(const std::string& info) {
    Open(*thankyouPopup, info);
}

void HUD1::ShowRatePopup() {
    Open(*ratePopup);
}

void HUD1::ShowSharePopup() {
    // Found by class, so it can be shown again as a copy while the original is still on the stack.
    Show<SharePopup>(true, {}, false, true);
}
