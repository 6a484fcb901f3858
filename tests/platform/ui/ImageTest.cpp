/*
 * Measures what images draw by building the frame's draw list and doing geometry on its triangles.
 * One helper sums their areas and the other takes the box around their vertices. Both build a new
 * list on each call, so a changed property shows without running a frame.
 */
#include "platform/render/DrawOrder.h"
#include "support/UiTest.h"

class ImageTest : public UiTest {
protected:
    // In square canvas units, of all the triangles that a frame would draw, opaque or not.
    static float DrawnArea() {
        DrawList list;
        DrawOrder::Current().Build(list, Canvas::REFERENCE_SIZE);
        float area = 0;
        for (const std::vector<uint32_t>* indices : {&list.Indices(), &list.OpaqueIndices()}) {
            const auto corner = [&](size_t i) { return float3(list.Vertices()[(*indices)[i]].position, 0); };
            for (size_t i = 0; i < indices->size(); i += 3) {
                // The cross product of two edges is twice the triangle's area: edges of 200 and
                // 100 at a right angle give 20000 / 2 = 10000. Its length ignores the winding, so
                // mirrored triangles add up instead of cancelling out.
                area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
            }
        }
        return area;
    }

    // What the drawn shapes span, whatever is trimmed off inside it.
    static float2 DrawnSize() {
        DrawList list;
        DrawOrder::Current().Build(list, Canvas::REFERENCE_SIZE);
        // The bounds start from the first vertex, so an empty list has to leave before that.
        if (list.Vertices().empty()) return {};
        Rect bounds{list.Vertices()[0].position, list.Vertices()[0].position};
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds.Size();
    }
};

TEST_F(ImageTest, EveryKindOfFillCoversItsShareOfTheRectangle) {
    using enum Image::Fill;
    Image& image = *Panel({}, {200, 100}).Get<Image>();
    for (const Sprite* sprite : {&Sprite::Named("ui/fill"), &Sprite::White()}) {
        for (const Image::Fill fill : {FromLeft, FromRight, FromBottom, FromTop, Radial}) {
            for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f}) {
                image.sprite = sprite;
                image.fill = fill;
                image.SetFillAmount(amount);
                // An eighth must cover 2500 of the 20000 for the radial fill too. A true 45 degree
                // sweep from the upright about the centre would cover just 1250.
                EXPECT_NEAR(DrawnArea(), 20000 * amount, 1) << sprite->name << " " << int(fill) << " " << amount;
            }
        }
    }
}

TEST_F(ImageTest, ANearlyEmptyBarShowsTheStartOfItsPictureUnsqueezed) {
    Image& bar = Box({}, {200, 100}).Add<Image>("ui/button_face");
    bar.fill = Image::Fill::FromLeft;
    bar.SetFillAmount(0.01f);
    DrawList list;
    DrawOrder::Current().Build(list, Canvas::REFERENCE_SIZE);
    ASSERT_FALSE(list.Vertices().empty());
    const auto [left, right] = std::ranges::minmax(list.Vertices(), {}, [](const auto& v) { return v.uv.x; });
    // One percent of 200 is a strip 2 units wide, which must show 2 pixels' worth of the sprite's
    // width. Squeezing the whole picture into the strip would span the full uv width instead.
    EXPECT_NEAR(right.uv.x - left.uv.x, 2 * bar.sprite->uv.Width() / bar.sprite->size.x, 0.01);
}

TEST_F(ImageTest, APreservedAspectFitsInsideAndADisabledCanvasDrawsNothing) {
    // The round picture is as wide as it is high, so the height of 100 limits it and the width
    // shrinks from 200 to 100.
    Box({}, {200, 100}).Add<Image>("ui/circle").preserveAspect = true;
    EXPECT_NEAR(DrawnSize().x, 100, 0.5f);
    EXPECT_NEAR(DrawnSize().y, 100, 0.5f);
    canvas->SetEnabled(false);
    EXPECT_EQ(DrawnArea(), 0);
}
