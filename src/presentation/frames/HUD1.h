/*
 * Gives the game one object through which to open the popups of the main screen. Callers reach it
 * through instance and use a Show method, which passes the popup and its data to the stack in HUD.
 * The Ref fields name the popups, and Type() lists them for HUD::Awake. The stack decides whether
 * a request is carried out, so a Show method can return without its popup having appeared.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "presentation/frames/HUD.h"

class AchievementPopup;
class ArtifactAndPrestigePopup;
class AutoMergePopup;
class Card;
class CardInfoPopup;
class CardShopPopup;
class CollectGoldPopup;
class ConfirmPopup;
class GameConfirmPopup;
class GemShopPopup;
class GiftBoxVideoPopUp;
class GoldBoxDropedPopup;
class HoldTappingPopup;
class LanguagePopup;
class MoreBeanPopup;
class NewCardPopup;
class NewTurretPopup;
class NoticePopup;
class NotificationPopup;
class OfflineGoldPanel;
class PopupX2Gold;
class PopupX2Speed;
class PrestigeAskPopup;
class QuitGamePopup;
class RatePopup;
class ReceiveCardPopup;
class SecuredDouble;
class SettingsPanel;
class SharePopup;
class SponsorAdsPopup;
class StatisticPanel;
class SupportPopup;
class ThankyouPopup;
class Tutorial;
class VideoPopup;
struct GoldBoxData;
struct NewTurretData;
struct VideoData;

// The popups of the main screen, and the operations by which the rest of the game opens them.
class HUD1 : public HUD {
public:
    // Set in OnAwake, so it refers to nothing until this object has woken.
    static inline Ref<HUD1> instance;

    static const TypeInfo& Type();
    // HUD::Awake asks through this override, which is how the base class sees the popups of this
    // one.
    const TypeInfo& GetType() const override { return Type(); }

    // Messages and questions
    Ref<NotificationPopup> notificationPopup;
    Ref<NoticePopup> noticePopup;
    Ref<GameConfirmPopup> gameConfirmPopup;
    Ref<Tutorial> tutorial;
    void ShowNotification(std::string_view header, std::string_view status, bool dismissCurrent);
    void ShowNoticePopup(const std::string& info);
    void ShowGameConfirmPopup(std::string_view header, std::string_view status, Action actionYes, Action actionNo = {});
    void ShowTutorial();

    // New cards
    Ref<NewTurretPopup> newTurretPopup;
    Ref<NewCardPopup> newCardPopup;
    Ref<CardInfoPopup> cardInfoPopup;
    void ShowNewTurretPopup(const NewTurretData& data);
    void ShowNewCardPopup(const std::shared_ptr<Card>& card);
    void ShowPopupSpecialCard(const std::shared_ptr<Card>& card);

    // Shops
    Ref<CardShopPopup> cardShopPopup;
    Ref<GemShopPopup> gemShopPopup;
    Ref<ReceiveCardPopup> receivedCardPopup;
    // Does nothing until the best card on the board has reached the shop's opening level.
    void ShowCardShopPopup();
    void ShowGemShopPopup();
    // With dismissCurrent false the current popup is paused and comes back afterwards.
    void ShowReceivedCardPopup(const std::string& info, bool dismissCurrent);

    // Boxes, offline gold and videos
    Ref<GoldBoxDropedPopup> goldBoxDropedPopup;
    // Shown by class, like the box popup above, so the one on screen may be a copy and not the
    // object named here.
    Ref<CollectGoldPopup> collectGoldPopup;
    Ref<OfflineGoldPanel> offlineGoldPanel;
    Ref<GiftBoxVideoPopUp> giftBoxVideoPopUp;
    Ref<VideoPopup> videoPopup;
    Ref<SponsorAdsPopup> sponsorAdsPopup;
    void ShowGoldBoxPopUp(const GoldBoxData& box);
    void ShowCollectGoldPopup(const SecuredDouble& gold);
    // Closes a panel that is still on the stack first, so that one amount is on offer at a time.
    void ShowOfflineGoldPanel(const SecuredDouble& gold);
    void ShowGiftBoxVideoPopUp(const VideoData& video);
    void ShowVideoPopup(const VideoData& video);
    void ShowSponsorAdsPopup();

    // Power-ups and achievements
    Ref<PopupX2Speed> popupX2Speed;
    Ref<PopupX2Gold> popupX2Gold;
    Ref<AutoMergePopup> autoMergePopup;
    Ref<HoldTappingPopup> holdTappingPopUp;
    Ref<AchievementPopup> achievementPopup;
    void ShowPopupX2Speed();
    void ShowPopupX2Gold();
    void ShowAutoMergePopup();
    void ShowHoldTappingPopup();
    void ShowAchievementPopup();

    // Prestige and quitting
    Ref<ArtifactAndPrestigePopup> artifactAndPrestigePopup;
    Ref<MoreBeanPopup> moreBeanPopup;
    Ref<PrestigeAskPopup> prestigeAskPopup;
    Ref<ConfirmPopup> confirmPopup;
    Ref<QuitGamePopup> quitGamePopup;
    void ShowArtifactAndPrestige();
    void ShowMoreBeanPopup();
    void ShowPrestigeAskPopup();
    // Opens the same popup as the overload without arguments, then passes it the flag.
    void ShowPrestigeAskPopup(bool prestigePlus);
    void ShowConfirmPopup(const std::string& info);
    void ShowQuitGamePopup();

    // Settings and what opens from them
    Ref<SettingsPanel> settingsPanel;
    Ref<LanguagePopup> languagePopup;
    Ref<StatisticPanel> statisticPopup;
    Ref<SupportPopup> supportPopup;
    Ref<ThankyouPopup> thankyouPopup;
    Ref<RatePopup> ratePopup;
    // The one on screen may be a copy of this.
    Ref<SharePopup> sharePopup;
    void ShowSettingsPanel();
    void ShowLanguagePopup();
    void ShowStatisticPopup();
    void ShowSupportPopup();
    void ShowThankyouPopup(const std::string& info);
    void ShowRatePopup();
    void ShowSharePopup();

private:
    void OnAwake() override;
    // Runs in each frame in which HUD::Update did not give the back key to a popup.
    void OnUpdate() override;
    void OnPause() override;

    // Both are animated. The first covers the current popup; the second closes it.
    void Open(MonoFrame& frame, const std::any& data = {}) { Show(frame, true, data, false, true); }
    // The last flag matters when the current popup may not be dismissed: it is then paused instead
    // of closed.
    void OpenInstead(MonoFrame& frame, const std::any& data = {}) { Show(frame, true, data, true, true); }
};
