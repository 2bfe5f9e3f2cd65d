/*
 * Writes small particle files, loads them as emitters under one node and checks the quads drawn
 * after a measured time. The helpers build the file's text from keys, so that each test names only
 * what it varies. Births and motion follow exact formulas, which lets the tests expect definite
 * counts and positions.
 */
#include "engine/emitter.h"

#include "bench.h"

namespace engine {
namespace {

using testing::SizeIs;

std::string real(double number) {
    // Prints six decimals, and the tests that edit a file rely on calling this again to find the
    // same text.
    return "<real>" + std::to_string(number) + "</real>";
}

std::string key(const std::string& name, double number) {
    return "<key>" + name + "</key>" + real(number);
}

// Two numbers make an array: a range, a pair of coordinates, or a value at the start and end of a
// life, depending on the key.
std::string key(const std::string& name, double first, double second) {
    return "<key>" + name + "</key><array>" + real(first) + real(second) + "</array>";
}

/// One spray with these keys. Its particles are 8 wide and live a second; the picture is two cells of 10 by 10.
std::string plist(const std::string& keys) {
    return "<plist><dict><key>picture</key><data>iVBORw0KGgoAAAANSUhEUgAAABQAAAAKSUVORK5CYII=</data>"
           "<key>cells</key><integer>2</integer><key>sprays</key><array><dict>" +
           key("cells", 0, 1) + key("size", 8) + key("life", 1) + keys + "</dict></array></dict></plist>";
}

class Emitters : public Bench {
protected:
    Emitters() { vessel.position = {200, 300}; }

    Emitter& load(const std::string& text) {
        // The same name is written anew each time, so two loads with different texts also require
        // that a file is read again.
        write("fx.plist", text);
        return *vessel.add<Emitter>("fx.plist");
    }

    std::vector<Quad> drawnAfter(Duration time) {
        pass(time);
        return drawn();
    }

    // Initialised after the Bench base has launched the engine, without which there would be no
    // stage to add to.
    Node& vessel = *stage().add<Node>();
};

// Direction 90 is to the right. In half a second the first particle goes 100 * 0.5 = 50 across and
// falls 80 * 0.25 / 2 = 10. With a drag of 2 it goes only 50 * (1 - 1/e) = 31.6 across. Turning
// the vessel clockwise takes the offset 50,-10 to -10,-50, so particles follow their node.
TEST_F(Emitters, ThrowParticlesThatObeyGravityAndDrag) {
    const std::string thrown = key("burst", 1) + key("direction", 90) + key("speed", 100) + key("gravity", 0, -80);
    load(plist(thrown));
    load(plist(thrown + key("drag", 2)));
    const auto quads = drawnAfter(0.5s);
    EXPECT_THAT(centreOf(quads.at(0)), IsNear(250, 290));
    EXPECT_THAT(centreOf(quads.at(1)), IsNear(231.6f, 292.64f));
    vessel.angle = 90;
    EXPECT_THAT(centreOf(drawn().at(0)), IsNear(190, 250));
}

// Half way through life, the size is 8 * 2 = 16 and the opacity 0.2 * 255 = 51. The centre has
// moved 10 to the right, and the corner lies 8 further right and 8 up. The two particles show one
// cell each.
TEST_F(Emitters, ShapeTheirParticlesOverTheirLife) {
    load(plist(key("burst", 2) + key("sizeOverLife", 1, 3) + key("opacityOverLife", 0.4, 0) + key("direction", 90) +
               key("speed", 20) + "<key>aligned</key><true/>"));
    const auto quads = drawnAfter(0.5s);
    EXPECT_THAT(quads.at(0).corners[3], IsNear(218, 308));  // the top left corner, now that the top points right
    EXPECT_EQ(quads.at(0).colour.opacity, 51);
    EXPECT_THAT(quads.at(0).region, testing::FieldsAre(0, 0, 0.5f, 1));
    EXPECT_THAT(quads.at(1).region, testing::FieldsAre(0.5f, 0, 1, 1));
}

// At 1.8 s the spray has run for 0.8: a burst of 3 and 8 * 0.5 = 4 more, all still alive. Births
// come every 0.125 s from the start, so at 2.3 s only the one born at 0.375 is younger than a
// second.
TEST_F(Emitters, AFiniteOneEndsAndLeavesOnlyIfAsked) {
    const std::string file = plist(key("delay", 1) + key("burst", 3) + key("rate", 8) + key("duration", 0.5));
    load(file);
    load(file).removeWhenFinished();
    EXPECT_THAT(drawnAfter(0.9s), SizeIs(0));
    EXPECT_THAT(drawnAfter(0.9s), SizeIs(2 * (3 + 4)));
    EXPECT_THAT(drawnAfter(0.5s), SizeIs(2 * 1));
    EXPECT_THAT(drawnAfter(0.25s), SizeIs(0));
    EXPECT_THAT(vessel.children(), SizeIs(1));
}

TEST_F(Emitters, AnEndlessOneKeepsItsRateAndStartsAfreshWhenShown) {
    Emitter& pour = load(plist(key("rate", 10)));
    pour.removeWhenFinished();
    // One huge step covers 360,000 births, of which only the last second's 10 may be left to draw.
    vessel.advance(10h);
    EXPECT_THAT(drawnAfter(kFrame), SizeIs(10));
    pour.visible = false;
    EXPECT_THAT(drawnAfter(5s), SizeIs(0));
    pour.visible = true;
    // Births at 0, 0.1 and 0.2 make 3; an emitter that had gone on while hidden would show 10.
    EXPECT_THAT(drawnAfter(0.25s), SizeIs(3));
}

TEST_F(Emitters, ScatterAlikeEveryTimeAndLeaveTheGamesDiceAlone) {
    const std::string file = plist(key("burst", 200) + key("area", 100, 40) + "<key>oval</key><true/>");
    load(file);
    load(file);
    const auto quads = drawnAfter(0.5s);
    ASSERT_THAT(quads, SizeIs(400));
    std::set<std::pair<bool, bool>> quarters;
    for (std::size_t i = 0; i < 200; ++i) {
        EXPECT_EQ(quads[i].corners, quads[i + 200].corners);
        const Point spot = centreOf(quads[i]) - vessel.position;
        // Divides by half the area's sides, so the oval becomes a circle of radius 1, with a
        // little slack for rounding.
        EXPECT_LE(std::hypot(spot.x / 50, spot.y / 20), 1.001f);
        quarters.emplace(spot.x > 0, spot.y > 0);
    }
    EXPECT_THAT(quarters, SizeIs(4));

    std::mt19937 untouched(1);
    // Equal only if the game's generator starts from seed 1 and nothing has drawn from it yet.
    EXPECT_EQ(randomNumber(0, 1'000'000), std::uniform_int_distribution(0, 1'000'000)(untouched));
}

TEST_F(Emitters, ABadFileIsNamedWithItsFault) {
    const std::string good = plist(key("burst", 1));
    const std::pair<std::string, const char*> cases[] = {
        {edited(good, "iVBOR", "AAAAA"), "not a PNG"},
        {edited(good, "<integer>2", "<integer>0"), "/cells must be from 1"},
        {edited(good, "<integer>2", "<integer>1"), "/sprays/0/cells/1"},
        {edited(good, real(8), "<real>nan</real>"), "/sprays/0/size must be from"},
        {edited(good, real(8), "<string>8</string>"), "must be a number"},
        {edited(good, key("life", 1), ""), "lacks \"life\""},
        {edited(good, key("life", 1), key("life", 2, 1)), "lower end first"},
        {plist(""), "makes no particles"},
        {plist(key("burst", 1e9)), "burst must be from"},
        {plist(key("burst", 1.5)), "whole number"},
        {plist(key("rate", 5000)), "particles at once"},
        {plist(key("rat", 5)), "unknown key"},
        {"<plist><array/></plist>", "must be a table"},
    };
    for (const auto& bad : cases) expectAssetError([&] { load(bad.first); }, "fx.plist", bad.second);
    // Any proper beginning of a good file, the empty one included, must be refused as cut short
    // and not as some other fault.
    for (std::size_t length = 0; length < good.size(); ++length) {
        expectAssetError([&] { load(good.substr(0, length)); }, "fx.plist", "cut short");
    }
}

}  // namespace
}  // namespace engine
