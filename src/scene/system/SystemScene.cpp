/*
 * Builds one canvas that holds the messages and, above them, the ad. BuildMessages and BuildAd
 * each put a controller component on a holder and give it the widgets to drive, which are children
 * of that holder. Dialogs are not built at the start: MessageScreen instantiates the template
 * around BuildDialog for each one. The text for a copied share is set here as well.
 */
#include "scene/system/SystemScene.h"

#include "platform/device/ShareChooser.h"
#include "platform/device/SystemMessages.h"
#include "platform/sdk/PlaceholderAds.h"
#include "platform/ui/TextFitter.h"
#include "presentation/localization/Localizer.h"
#include "scene/Stage.h"
#include "scene/kit/Panel.h"
#include "scene/system/AdScreen.h"
#include "scene/system/MessageScreen.h"

namespace {

constexpr int OVER_EVERYTHING = 1000;

void BuildAd(const Container& canvas) {
    const auto holder = canvas.Group("Ad").Fill();
    auto& ad = holder.Add<AdScreen>();
    // Only this child is hidden, not the holder, so that the AdScreen on the holder keeps getting
    // updates.
    const auto screen = holder.Shade(Color::Hex(0x382864)).Solid().Hidden();
    ad.screen = screen;

    screen.Skeleton("reward_rays", "idle").At(0, 90).Scaled(1.5f);
    screen.Skeleton("monster:cactus", "taunt").At(0, -110).Scaled(1.3f);
    screen.Picture("ui/ribbon").At(0, 430).Sized(600, 92).Label("AD.TITLE", Ink::Light(44)).Fill(56, 4, 56, 24);
    screen.Label("AD.BODY", Ink::Light(34).Wrapped()).At(0, -260).Sized(600, 140);
    ad.status = screen.Value(Ink::Light(38).In(Palette::GOLD)).At(0, -410).Sized(640, 60);
    ad.progress = screen.Bar(Palette::GREEN).At(0, -475).Sized(520, 36);
    screen.PictureButton("ui/close")
        .At(Anchor::TopRight, -64, -64)
        ->Calls("Ad.Close", {&PlaceholderAds::Instance(), &PlaceholderAds::Close});
}

void BuildDialog(Object& root) {
    // Needs a current dialog, which MessageScreen checks before it instantiates the template.
    const SystemMessages::Dialog& dialog = *SystemMessages::Instance().CurrentDialog();
    const Panel panel(AsWidget(root).Fill().Shade(Palette::DIM).Solid());
    panel.Title()->SetText(dialog.title);
    panel.Paragraph()->SetText(dialog.message);
    for (size_t i = 0; i < dialog.buttons.size(); ++i) {
        const auto button = panel.Button(i == 0 ? Tone::Confirm : Tone::Navigate).Sized(400, 92);
        button.Value(Ink::Light(36), dialog.buttons[i].label).Fill(14, 6, 14, 14);
        // Captures the index alone and not the dialog reference, which need not outlive this
        // function.
        button->Calls("Dialog.Press", [i] { SystemMessages::Instance().Press(i); });
    }
}

void BuildMessages(const Container& canvas) {
    const auto holder = canvas.Group("Messages").Fill();
    auto& messages = holder.Add<MessageScreen>();
    messages.dialogTemplate = Template("Dialog", &BuildDialog);

    // The height of 0 is only a start: the text is fitted to its lines and the layout adds 22
    // above and 26 below, so a text 60 high makes a toast 108 high.
    const auto toast = holder.Picture("ui/toast").At(Anchor::Bottom, 0, 300).Sized(660, 0).Hidden();
    auto& layout = toast.Add<VerticalLayout>();
    layout.padding = {.top = 22, .bottom = 26};
    layout.fit = true;
    messages.toast = toast;
    messages.toastText = toast.Value(Ink::Dark(26).In(Palette::WHITE).Wrapped()).Sized(604, 0);
    messages.toastText->Owner().Add<TextFitter>(Axis::Vertical);
}

}  // namespace

void BuildSystemScreens() {
    const auto canvas = Stage::AddCanvas("System", Stage::POPUPS, "Overlay", OVER_EVERYTHING);
    // The order decides the depth: the ad is added second and covers a toast or dialog.
    BuildMessages(canvas);
    BuildAd(canvas);
    ShareChooser::Instance().notice = [](const std::string& path) {
        return Localizer::GetString("SHARE.COPIED", path);
    };
}
