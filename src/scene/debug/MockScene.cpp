#include "scene/debug/MockScene.h"

#include "foundation/binding/DataBinder.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/Stage.h"
#include "scene/debug/DebugParts.h"
#include "services/ads/EditorBannerAd.h"
#include "services/ads/EditorDialog.h"
#include "services/ads/EditorIncentivizedAd.h"
#include "services/ads/EditorInterstitialAd.h"
#include "services/ads/EditorShare.h"
#include "services/ads/MockCanvas.h"

namespace {

constexpr int UNDER_SYSTEM_SCREENS = 900;
constexpr Color NO_PICTURE = Color::Hex(0x24506e);

Widget<RippleButton> AddAdButton(const Container& ad, Tone tone, std::string_view caption) {
    return AddToolButton(ad, tone, caption).At(Anchor::Bottom, 0, 160);
}

// Ad must have the fields background, canvasGroup and indicator and a method OnClickFinish. The
// component sits on the screen itself, so its owner is the whole ad.
template <class Ad>
Ad& AddAd(const Container& canvas, std::string_view caption) {
    const auto screen = canvas.Shade(NO_PICTURE).Solid().Hidden();
    Ad& ad = screen.template Add<Ad>();
    ad.background = screen;
    ad.canvasGroup = screen.template Add<CanvasGroup>();
    screen.Value(Ink::Light(52), caption).At(0, 200).Sized(640, 80);
    ad.indicator = screen.Picture("ui/circle").Sized(180, 180).Tinted(Palette::GOLD);
    // With a radial fill the circle can be drawn in part, as a dial.
    ad.indicator->fill = Image::Fill::Radial;
    AddAdButton(screen, Tone::Confirm, "Finish").Calls(ad, &Ad::OnClickFinish, "OnClickFinish");
    return ad;
}

Widget<RippleButton> AddBanner(const Container& holder, std::string_view caption) {
    const auto banner = AddToolButton(holder, Tone::Relic, caption).At(Anchor::Bottom, 0, 0);
    // With its pivot at the bottom the banner stands on the screen's edge. With a centred pivot,
    // 40 of its 80 units of height would hang below it.
    banner.Owner().SetPivot(Anchor::Bottom);
    banner->Calls("MockCanvas.HideBanner", &MockCanvas::HideBanner);
    return banner;
}

void BuildBanner(const Widget<>& holder) {
    auto& banner = holder.Hidden().Add<EditorBannerAd>();
    // Both variants are built and given to the component, which has a separate field for each.
    banner.phone = AddBanner(holder, "Mock phone banner: tap to hide");
    banner.tablet = AddBanner(holder, "Mock tablet banner: tap to hide");
}

void BuildDialog(const Widget<Image>& backdrop) {
    auto& dialog = backdrop.Solid().Add<EditorDialog>();
    const Panel panel(backdrop);
    dialog.image = backdrop;
    dialog.dialog = panel.Inside();
    dialog.title = panel.Title();
    dialog.message = panel.Paragraph();
    // The loop runs over pointers to the dialog's own fields, so each pass stores the caption of
    // its new button there. All three buttons call the same OnClicked.
    for (Ref<Text>* const caption : {&dialog.ok, &dialog.cancel, &dialog.more}) {
        const auto button = AddToolButton(panel, Tone::Navigate, "", 400).Calls(&EditorDialog::OnClicked, "OnClicked");
        *caption = button.Owner().GetInChildren<Text>(Among::All);
    }
}

void BuildShare(const Widget<Image>& backdrop) {
    auto& share = backdrop.Solid().Hidden().Add<EditorShare>();
    const Panel panel(backdrop);
    panel.Title()->SetText("Mock Share Sheet");
    panel.CloseButton().Calls(&EditorShare::Close, "Close");
    const Ref<Image> picture = panel.Icon("", 540);
    const Ref<Text> message = panel.Paragraph();

    auto& binder = backdrop.Add<Kestrom::DataBinder>();
    binder.provider = share;
    // The paths name properties of the share and the targets name properties of the widgets. As
    // they are plain strings, a renamed property must be changed here too.
    binder.targets.push_back({.paths = {"image"}, .target = {picture.Get(), "sprite"}});
    binder.targets.push_back({.paths = {"message"}, .target = {message.Get(), "text"}});
}

}  // namespace

void BuildMocks() {
    const auto canvas = Stage::AddCanvas("Mocks", Stage::POPUPS, "Overlay", UNDER_SYSTEM_SCREENS);
    canvas.Add<MockCanvas>();
    BuildBanner(canvas.Group("Banner").Fill());
    BuildDialog(canvas.Shade(Palette::DIM));
    BuildShare(canvas.Shade(Palette::DIM));
    AddAd<EditorInterstitialAd>(canvas, "Mock interstitial");

    auto& video = AddAd<EditorIncentivizedAd>(canvas, "Mock rewarded video");
    // The video's owner is the screen made by AddAd, so the button lands beside that ad's other
    // widgets.
    video.interrupt = AddAdButton(AsWidget(video.Owner()), Tone::Danger, "Interrupt")
                          .Calls(video, &EditorIncentivizedAd::OnClickInterrupt, "OnClickInterrupt");
}
