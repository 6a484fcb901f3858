/*
 * Builds the consent screens as a chain of frames kept by a PolicyManager. The order of the Add
 * calls in BuildFrames is the order of the screens, because a Page links its frame to the one
 * added just before it and then appends it to the manager. BuildFrames also closes a loop at the
 * end, so that the warning leads back to the switches. BuildConsent runs this twice for one
 * PolicyController, once for the full canvas and once for an area inset for a notch, so a change
 * to a frame reaches both sets.
 */
#include "scene/consent/ConsentScene.h"

#include "platform/objects/Scene.h"
#include "platform/render/ParticleEmitter.h"
#include "scene/Stage.h"
#include "scene/kit/Panel.h"
#include "services/consent/AdjustDataFrame.h"
#include "services/consent/HaveRestrictFrame.h"
#include "services/consent/PolicyController.h"
#include "services/consent/PolicyManager.h"

namespace {

constexpr Color BACKDROP = Color::Hex(0x382864);
constexpr float NOTCH_HEIGHT = 85;
constexpr float WIDE_BUTTON = 540;

// The sheet of the manager's next frame.
template <class Frame>
struct Page : Panel {
    // The Panel base is built first, because the frame is added to the parent of the panel's
    // inside, which exists only after that.
    Page(PolicyManager& manager, std::string_view title)
        : Panel(AsWidget(manager.Owner()).Group(std::string(title)).Fill().Hidden()),
          frame(Inside().Parent()->template Add<Frame>()) {
        // The index is the size of the list before the frame joins it, so the first frame gets 0
        // and the second gets 1.
        frame.frameIndex = int(manager.frames.size());
        // The first frame has no predecessor and gets no links here. The links must be set before
        // the append, while back() is still the previous frame; afterwards a frame would be linked
        // to itself.
        if (!manager.frames.empty()) {
            frame.backFrame = manager.frames.back();
            frame.backFrame->nextFrame = frame;
        }
        manager.frames.emplace_back(frame);
        Width(WIDE);
        Title(title);
    }

    Widget<RippleButton> WideButton(Tone tone, std::string_view key) const {
        return Button(tone, key).Sized(WIDE_BUTTON, 92);
    }

    Frame& frame;
};

void AddWelcome(PolicyManager& manager) {
    const Page<PolicyFrame> page(manager, "CONSENT.TITLE");
    page.Icon("icons/shield", 132);
    page.Paragraph("CONSENT.INTRO");
    page.WideButton(Tone::Confirm, "CONSENT.ALLOW_ALL").Calls(&PolicyFrame::CompletePolicy, "CompletePolicy");
    page.WideButton(Tone::Navigate, "CONSENT.CHOOSE").Calls(&PolicyFrame::Next, "Next");
}

void AddExplanation(PolicyManager& manager, std::string_view title, std::string_view icon, std::string_view text) {
    const Page<PolicyFrame> page(manager, title);
    page.Icon(icon, 132);
    page.Paragraph(text);
    const auto buttons = page.Buttons();
    buttons.Button(Tone::Navigate, "CONSENT.BACK").Calls(&PolicyFrame::Back, "Back");
    buttons.Button(Tone::Confirm, "CONSENT.NEXT").Calls(&PolicyFrame::Next, "Next");
}

// The whole row is the button; the result is the picture of its switch.
Widget<Image> AddSwitch(const Panel& panel, std::string_view icon, std::string_view key,
                        void (AdjustDataFrame::*flip)(), std::string_view operation) {
    const auto row = panel.PictureButton("ui/row").Sized(panel.InnerWidth(), 112).Calls(flip, operation);
    row->activeScale = 1.02f;
    row->playSoundClick = false;  // the frame plays it
    row.Icon(icon, 72).At(Anchor::Left, 60, 0);
    // The insets leave room for the icon on the left, whose 72 units are placed around 60, and for
    // the switch picture on the right.
    row.Label(key, Ink::Dark(32).Left().Wrapped()).Fill(114, 8, 150, 8);
    return row.Picture("ui/toggle_on").At(Anchor::Right, -78, 0);
}

// Returns the frame because its links to the warning can be completed only once the warning has
// been built too.
AdjustDataFrame& AddSwitches(PolicyManager& manager) {
    const Page<AdjustDataFrame> page(manager, "CONSENT.CHOICES");
    AdjustDataFrame& frame = page.frame;
    // The frame holds both pictures of a switch, while AddSwitch starts each row with the "on"
    // one. The two places must name the same sprite.
    frame.onIcon = &Sprite::Named("ui/toggle_on");
    frame.offIcon = &Sprite::Named("ui/toggle_off");
    page.Paragraph("CONSENT.CHOICES_TEXT");
    frame.analyticsIcon = AddSwitch(page, "icons/statistics", "CONSENT.ANALYTICS",
                                    &AdjustDataFrame::ChangeAnalyticsState, "ChangeAnalyticsState");
    frame.advertisIcon =
        AddSwitch(page, "icons/video", "CONSENT.ADS", &AdjustDataFrame::ChangeAdvertisState, "ChangeAdvertisState");
    const auto buttons = page.Buttons();
    buttons.Button(Tone::Navigate, "CONSENT.BACK").Calls(&AdjustDataFrame::Back, "Back");
    buttons.Button(Tone::Confirm, "CLOUD.CONFIRM").Calls(&AdjustDataFrame::Accept, "Accept");
    return frame;
}

ParticleEmitter& AddSparks(const Container& picture, float x, float direction) {
    auto& sparks = picture.Group("Sparks").At(x, 0).Add<ParticleEmitter>();
    sparks.sprite = &Sprite::Named("effects/star");
    sparks.burst = 4;
    sparks.rate = 7;
    sparks.lifetime = 0.9f;
    // A spread of 20 to either side: 180 gives 160 to 200 and 0 gives -20 to 20, so the warning's
    // two emitters throw their stars in opposite directions.
    sparks.direction = {direction - 20, direction + 20};
    sparks.speed = {90, 170};
    sparks.scale = {0.4f, 0.7f};
    sparks.startColor = Palette::RED;
    sparks.endColor = Palette::GOLD.WithAlpha(0);
    return sparks;
}

HaveRestrictFrame& AddWarning(PolicyManager& manager, PolicyController& controller) {
    const Page<HaveRestrictFrame> page(manager, "CONSENT.WARNING");
    const auto picture = page.Area(132);
    page.frame.warningParticle1 = AddSparks(picture, -50, 180);
    page.frame.warningParticle2 = AddSparks(picture, 50, 0);
    picture.Icon("icons/exclamation", 132);
    page.Paragraph("CONSENT.WARNING_TEXT");
    page.WideButton(Tone::Confirm, "CONSENT.CHANGE").Calls(&HaveRestrictFrame::Next, "Next");
    // Hide is a method of the controller, which is not part of this frame, so the target is passed
    // along with it.
    page.WideButton(Tone::Navigate, "CONSENT.KEEP").Calls(controller, &PolicyController::Hide, "Hide");
    return page.frame;
}

PolicyManager& BuildFrames(const Widget<>& room, PolicyController& controller) {
    auto& manager = room.Add<PolicyManager>();
    AddWelcome(manager);
    AddExplanation(manager, "CONSENT.ANALYTICS", "icons/statistics", "CONSENT.ANALYTICS_TEXT");
    AddExplanation(manager, "CONSENT.ADS", "icons/video", "CONSENT.ADS_TEXT");
    AdjustDataFrame& switches = AddSwitches(manager);
    HaveRestrictFrame& warning = AddWarning(manager, controller);
    // Page has already made the warning the next frame of the switches. As the last frame, the
    // warning gets no nextFrame from Page, yet its "CONSENT.CHANGE" button calls Next, so it is
    // pointed back to the switches by hand.
    switches.backOn2ndTime = warning;
    warning.nextFrame = switches;
    return manager;
}

}  // namespace

void BuildConsent() {
    auto& controller = Scene::Create("Consent").Add<PolicyController>();
    controller.cameraPolicy = Stage::AddCamera("Consent Camera", Stage::CONSENT).Owner();
    controller.cameraPolicy->SetActive(false);

    const auto canvas = Stage::AddCanvas("Consent Canvas", Stage::CONSENT, "Overlay").Hidden();
    controller.canvasPolicy = canvas;
    canvas.Shade(BACKDROP).Solid();
    // Both sets report to the same controller. This one is hidden only through its canvas, whereas
    // the notch set below is also hidden by itself.
    controller.manager = BuildFrames(canvas.Group("Frames").Fill(), controller);
    controller.policyIphoneX =
        BuildFrames(canvas.Group("Frames under a notch").Fill(0, NOTCH_HEIGHT, 0, 0).Hidden(), controller);
}
