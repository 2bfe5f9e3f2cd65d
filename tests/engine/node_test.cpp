/*
 * Builds small trees of sprites on the stage and checks where their quads land, in what order, and
 * which points hit them. Sprites are 40 by 20 unless a test says otherwise, angles run clockwise,
 * and y points upwards.
 */
#include "bench.h"
#include "engine/sprite.h"

namespace engine {
namespace {

class Nodes : public Bench {
protected:
    /// 40 by 20.
    Sprite* addSprite(Node& parent, const std::string& file, Point position) {
        write(file, png(40, 20));
        auto* const sprite = parent.add<Sprite>(file);
        sprite->position = position;
        return sprite;
    }

    std::string drawingOrder() {
        std::string files;
        for (const Quad& quad : drawn()) files += quad.image->file;
        return files;
    }
};

// The parent's corner is at 80,90, so the child starts at 120,100. Turned by 90 and doubled, its
// offset of 20,0 from the centre becomes 0,-40. With the anchor at the corner, the offset 40,10
// becomes 20,-80.
TEST_F(Nodes, AChildStartsAtItsParentsCornerAndTurnsClockwiseWithIt) {
    Sprite* const parent = addSprite(stage(), "a", {100, 100});
    addSprite(*parent, "b", {40, 10});  // the middle of the right edge
    EXPECT_THAT(centreOf(drawn().at(1)), IsNear(120, 100));
    parent->angle = 90;
    parent->scale = 2;
    EXPECT_THAT(centreOf(drawn().at(1)), IsNear(100, 60));
    parent->anchor = {0, 0};
    EXPECT_THAT(centreOf(drawn().at(1)), IsNear(120, 20));
}

// Halving about the middle, 200,300, takes the corner to 100,150, and the position then adds
// 10,20.
TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsMiddle) {
    addSprite(stage(), "a", {0, 0});
    stage().position = {10, 20};
    stage().scale = 0.5f;
    EXPECT_THAT(centreOf(drawn().at(0)), IsNear(110, 170));
}

// A child with negative z comes before its own parent, but a subtree moves as a whole. Going back
// to z 0 restores the place given by the order of adding, not of the last change.
TEST_F(Nodes, AreDrawnByZAndThenInTheOrderOfAdding) {
    Sprite* const a = addSprite(stage(), "a", {100, 100});
    addSprite(*a, "b", {});
    addSprite(*a, "c", {})->setZ(-1);
    addSprite(stage(), "d", {100, 100});
    EXPECT_EQ(drawingOrder(), "cabd");
    a->setZ(1);
    EXPECT_EQ(drawingOrder(), "dcab");
    a->setZ(0);
    EXPECT_EQ(drawingOrder(), "cabd");
}

TEST_F(Nodes, HandOnVisibilityButNotOpacity) {
    Sprite* const parent = addSprite(stage(), "a", {100, 100});
    addSprite(*parent, "b", {});
    parent->opacity = 0;
    EXPECT_EQ(drawingOrder(), "b");
    parent->visible = false;
    EXPECT_EQ(drawingOrder(), "");
}

// Turning 40 by 20 gives 20 by 40 about 100,100. The distant child does not widen the box.
TEST_F(Nodes, TheBoxIsOfTheTurnedRectangleWhateverCanBeSeen) {
    Sprite* const sprite = addSprite(stage(), "a", {100, 100});
    addSprite(*sprite, "b", {300, 300});
    sprite->angle = 90;
    sprite->opacity = 0;
    sprite->visible = false;
    EXPECT_THAT(sprite->box().min, IsNear(90, 80));
    EXPECT_THAT(sprite->box().max, IsNear(110, 120));
}

// The child sits at the parent's centre and is 80 wide when doubled, so it reaches x = 140. A
// scale of zero cannot be undone, so there is no local point to test.
TEST_F(Nodes, AreHitThroughTheirParentsButNeverAtScaleZero) {
    Sprite* const parent = addSprite(stage(), "a", {100, 100});
    const Sprite* const child = addSprite(*parent, "b", {20, 10});
    parent->scale = 2;
    EXPECT_TRUE(child->isUnder({139, 100}));
    EXPECT_FALSE(child->isUnder({141, 100}));
    parent->scale = 0;
    EXPECT_FALSE(child->isUnder({100, 100}));
    EXPECT_FALSE(parent->fromScreen({100, 100}));
}

TEST_F(Nodes, ANewImageSetsTheSizeAndFlippingMirrorsOnlyThePicture) {
    write("tall", png(10, 300));
    auto* const sprite = stage().add<Sprite>();
    EXPECT_TRUE(drawn().empty());
    sprite->setImage("tall");
    sprite->flippedX = true;
    EXPECT_EQ(sprite->size(), (Size{10, 300}));
    const Quad quad = drawn().at(0);
    // The mirroring lies in the picture's region alone; the corners stay where an unflipped sprite
    // has them.
    EXPECT_GT(quad.region.left, quad.region.right);
    EXPECT_THAT(quad.corners[0], IsNear(-5, -150));
}

// A plain TEST without Bench, so the layer is made with no engine running and has no size.
TEST(Layer, NeedsNoEngine) {
    EXPECT_EQ(Layer().size(), Size());
}

}  // namespace
}  // namespace engine
