/*
 * Loads a particle effect from a property list and checks its values on the way. load() reads the
 * number of cells before the sprays, because each spray's cells are checked against it.
 * readSpray() fills a Spray in three parts, and optional members that are left out keep the
 * struct's defaults. Over all sprays, load() then gathers the effect's length and the most
 * particles that can be alive at once.
 */
#include "engine/formats/particle_effect.h"

#include <algorithm>

#include "engine/formats/field.h"
#include "engine/services.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1500;  // alive at one time
constexpr int kMostCells = 64;
constexpr std::size_t kMostItems = 32;  // of sprays, and of the points of a curve
constexpr float kLongestTime = 60;      // seconds

/// One number, or the lowest and the highest.
Spray::Range readRange(const Field& field, float lowest = -Field::kHuge, float highest = Field::kHuge) {
    if (!field.isList()) return {field.number(lowest, highest), field.number(lowest, highest)};
    const Point ends = field.point(lowest, highest);
    if (ends.x > ends.y) field.fail("must give its lower end first");
    return {ends.x, ends.y};
}

std::vector<float> readCurve(const Field& field, float highest) {
    std::vector<float> curve;
    // At least one point is required: the emitter subtracts 1 from the curve's size and reads its
    // first point unasked.
    for (const Field& point : field.items(1, kMostItems)) curve.push_back(point.number(0, highest));
    return curve;
}

void readBirths(Spray& spray, const Field& field) {
    spray.life = readRange(field["life"], 0, kLongestTime);
    if (const Field* delay = field.find("delay")) spray.delay = delay->number(0, kLongestTime);
    if (const Field* burst = field.find("burst")) spray.burst = burst->wholeNumber(0, kMostParticles);
    if (const Field* rate = field.find("rate")) spray.rate = rate->number(0, Field::kHuge);
    // Without a rate the duration stays 0, so a lone burst ends with its last particle and does
    // not count as endless.
    if (spray.rate > 0) {
        const Field* const duration = field.find("duration");
        spray.duration = duration ? duration->number(0, kLongestTime) : Spray::kEndless;
    }
    // By now the duration is above 0 only if the rate is too, so no burst and no duration mean
    // that nothing is ever born.
    if (spray.longestLife() == 0 || (spray.burst == 0 && spray.duration == 0)) field.fail("makes no particles");
}

void readFlight(Spray& spray, const Field& field) {
    if (const Field* position = field.find("position")) spray.position = position->point();
    if (const Field* area = field.find("area")) spray.area = area->point(0);
    if (const Field* oval = field.find("oval")) spray.oval = oval->flag();
    if (const Field* direction = field.find("direction")) spray.direction = readRange(*direction);
    if (const Field* speed = field.find("speed")) spray.speed = readRange(*speed, 0);
    if (const Field* gravity = field.find("gravity")) spray.gravity = gravity->point();
    if (const Field* drag = field.find("drag")) spray.drag = drag->number(0);
}

void readLooks(Spray& spray, const Field& field, int cells) {
    const auto ends = field["cells"].items(2, 2);
    spray.firstCell = ends[0].wholeNumber(0, cells - 1);
    // Both ends count: cells 2 to 5 give firstCell 2 and cellCount 4. The last cannot come before
    // the first, so the count is at least 1 and the emitter can take a remainder by it.
    spray.cellCount = ends[1].wholeNumber(spray.firstCell, cells - 1) - spray.firstCell + 1;
    spray.size = readRange(field["size"], 0);
    if (const Field* angle = field.find("angle")) spray.angle = readRange(*angle);
    if (const Field* spin = field.find("spin")) spray.spin = readRange(*spin);
    if (const Field* tumble = field.find("tumble")) spray.tumble = readRange(*tumble);
    if (const Field* aligned = field.find("aligned")) spray.aligned = aligned->flag();
    if (const Field* curve = field.find("sizeOverLife")) spray.sizeOverLife = readCurve(*curve, 100);
    if (const Field* curve = field.find("opacityOverLife")) spray.opacityOverLife = readCurve(*curve, 1);
}

Spray readSpray(const Field& field, int cells) {
    // Comes before the reads, so a misspelt "life" is reported as an unknown key and not as a
    // missing one.
    field.allowOnly({"life",  "delay",     "burst",  "rate",    "duration",     "position",       "area",
                     "oval",  "direction", "speed",  "gravity", "drag",         "cells",          "size",
                     "angle", "spin",      "tumble", "aligned", "sizeOverLife", "opacityOverLife"});
    Spray spray;
    readBirths(spray, field);
    readFlight(spray, field);
    readLooks(spray, field, cells);
    return spray;
}

}  // namespace

ParticleEffect ParticleEffect::load(std::string_view plistFile) {
    const Field root = Field::ofPropertyListFile(plistFile);
    root.allowOnly({"picture", "cells", "sprays"});
    ParticleEffect effect{assets().embeddedImage(plistFile, root["picture"].text()),
                          root["cells"].wholeNumber(1, kMostCells)};
    double mostAlive = 0;
    for (const Field& field : root["sprays"].items(1, kMostItems)) {
        const Spray& spray = effect.sprays.emplace_back(readSpray(field, effect.cells));
        // An endless spray makes the length infinite, and the emitter then never finishes.
        effect.length = std::max(effect.length, spray.delay + spray.duration + spray.longestLife());
        // Steady births pile up for one longest life at most: a burst of 20, then 50 a second for
        // 10 s with lives up to 2 s, count as 20 + 50 * 2 = 120. The shorter of the two times also
        // keeps an endless spray's sum finite.
        mostAlive += spray.burst + spray.rate * std::min(spray.duration, spray.longestLife());
    }
    // The root has an empty path, so the message speaks of "the file".
    if (mostAlive > kMostParticles) root.fail("has more than " + std::to_string(kMostParticles) + " particles at once");
    return effect;
}

}  // namespace engine
