// The small layout, input and sorting components that are on offer to builders, but stand in no scene today.

#include "game/board/BoardViewBackground.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "presentation/camera/AutoSorting.h"
#include "presentation/camera/ChangeUiMaterial.h"
#include "presentation/camera/ISOMetricSorting.h"
#include "presentation/camera/RendererSortingLayer.h"
#include "presentation/camera/iPhoneX.h"
#include "presentation/hud/GroupWidthScaler.h"
#include "presentation/hud/InputMask.h"
#include "presentation/hud/LinkText.h"
#include "support/UiTest.h"

namespace {

using SpareComponentsTest = UiTest;

TEST_F(SpareComponentsTest, APlateFitsItsCaptionAndALinkOpensIt) {
    // Stops the test before the link is clicked unless the options are isolated.
    ASSERT_TRUE(options.isolated);
    const Text& caption = Box({}, {600, 40}).Add<Text>("https://example.org/help");
    auto& scaler = Box({}, {0, 50}).Add<GroupWidthScaler>();
    scaler.status = caption.Owner();
    scaler.pieceIcon = Panel({6, 0}, {40, 40});
    scaler.thisBackground = scaler.Owner();
    scaler.paddingSide = 10;
    RunFrames(1);
    // The 66 beyond the caption is the icon's offset of 6, its width of 40 and the padding of 10
    // on both sides.
    EXPECT_FLOAT_EQ(scaler.Owner().Size().x, caption.PreferredWidth() + 66);
    EXPECT_EQ(scaler.Owner().Size().y, 50);

    caption.Owner().Add<LinkText>().ClickLink();
    EXPECT_TRUE(log.Has("open https://example.org/help"));
}

TEST_F(SpareComponentsTest, AnInputMaskLimitsTouchesOnlyWhileEnabled) {
    auto& mask = Box({}, {100, 100}).Add<InputMask>();
    Panel({}, {400, 400}, &mask.Owner());
    // The mask is 100 wide, so a point 40 from the middle lies within its half width of 50 and one
    // at 60 does not. The panel reaches 200 to each side and lies under both points, so only the
    // mask can make the second cast miss.
    EXPECT_TRUE(Raycaster::Cast(OnScreen({40, 0})).graphic);
    EXPECT_FALSE(Raycaster::Cast(OnScreen({60, 0})).graphic);
    mask.SetEnabled(false);
    EXPECT_TRUE(Raycaster::Cast(OnScreen({60, 0})).graphic);
}

TEST_F(SpareComponentsTest, RenderersAreSortedByHeightOrByHand) {
    auto& sprite = Spawn<SpriteRenderer>();
    auto& byHeight = sprite.Owner().Add<ISOMetricSorting>();
    byHeight.target = sprite;
    byHeight.sortingLayerName.name = "Card";
    // One half view upwards is worth -32700, so 0.5 gives -16350 and -0.25 gives 8175. At 3 the
    // product would be -98100, and the order stops at -32700.
    for (const auto& [halfViews, order] : {std::pair{0.5f, -16350}, {-0.25f, 8175}, {3.0f, -32700}}) {
        sprite.Owner().SetPosition({0, halfViews * camera->orthographicSize, 0});
        RunFrames(1);
        EXPECT_EQ(sprite.SortingOrder(), order);
    }
    EXPECT_EQ(sprite.SortingLayer(), "Card");

    auto& child = sprite.Owner().AddChild("Child").Add<SpriteRenderer>();
    auto& byHand = child.Owner().Add<RendererSortingLayer>();
    byHand.sortingOrder = 7;
    byHand.ChangeSortingLayer("Effects");
    EXPECT_EQ(child.SortingLayer(), "Effects");
    EXPECT_EQ(child.SortingOrder(), 7);

    using testing::FieldsAre;
    // The parent's renderer comes first with index 0 and its child follows with 1.
    EXPECT_THAT(AutoSorting::GetRenderersIndex(sprite.Owner()),
                testing::ElementsAre(FieldsAre(&sprite, 0), FieldsAre(&child, 1)));
}

TEST_F(SpareComponentsTest, ASharedMaterialReachesHiddenGraphicsButNotTheMask) {
    auto& changer = Box({}, {}).Add<ChangeUiMaterial>();
    changer.material = std::make_shared<Material>();
    Object& mask = Panel({}, {}, &changer.Owner()).Add<RectMask>().Owner();
    mask.name = "Mask";
    Object& outline = Panel({}, {}, &mask).Add<iPhoneX>().Owner();
    // The outline has to be inactive here, or the test would not show that hidden graphics are
    // reached.
    ASSERT_FALSE(outline.ActiveSelf());

    changer.EnableSimpleShader();
    changer.Check();
    // Addresses are compared, since the graphic must share the very material object and not hold
    // an equal one.
    EXPECT_EQ(&outline.Get<Image>()->GetMaterial(), changer.material.get());
    // The graphic with the RectMask is reported under the name set above, while the outline nested
    // inside it still gets the material.
    EXPECT_TRUE(log.Has("Not use simple: Mask"));
    EXPECT_FALSE(log.Has("Not use simple: Box"));

    changer.DisableSimpleShader();
    EXPECT_NE(&outline.Get<Image>()->GetMaterial(), changer.material.get());
}

TEST_F(SpareComponentsTest, ABackdropIsFittedByItsRectangle) {
    auto& backdrop = Box({}, {}).Add<BoardViewBackground>();
    backdrop.SetLocalPosition({10, 20, 5});
    backdrop.SetSize({40, 60});
    // The rectangle is centred on its position: 10 - 40 / 2 and 20 - 60 / 2 both give -10. The
    // depth of 5 is dropped.
    EXPECT_EQ(backdrop.Owner().OffsetMin(), float2(-10, -10));
    EXPECT_EQ(backdrop.Owner().LocalPosition().z, 0);
}

}  // namespace
