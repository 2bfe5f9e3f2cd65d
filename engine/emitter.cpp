/*
 * Works out an effect's particles from the emitter's age alone. update() moves the age on, and
 * paint() hands each spray, with its own range of seeds, to a Painter, which finds the numbers of
 * the particles that may be alive and paints them one by one. A particle's number seeds its dice,
 * so the order of the throws is part of its look: one added or moved changes those that follow it.
 */
#include "engine/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A particle's own luck: the same seed throws the same numbers in every frame. This is the SplitMix64 generator.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    float share() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        // 24 bits are what a float holds exactly, so the share cannot round up to 1.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }
    float within(Spray::Range range) { return range.from + (range.to - range.from) * share(); }

private:
    std::uint64_t state_;
};

/// Degrees clockwise from straight up.
Point heading(float degrees) {
    return {std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
}

/// The points of a curve are spread evenly from 0 to 1.
float along(const std::vector<float>& curve, float share) {
    // With the curve {0, 1, 0} and a share of 0.75, `place` is 1.5 and the result 0.5, halfway
    // between the last two points. A curve of one point gives that point, since `after` is held to
    // the last.
    const float place = share * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const float after = curve[std::min(before + 1, curve.size() - 1)];
    return curve[before] + (after - curve[before]) * (place - static_cast<float>(before));
}

Point birthplace(const Spray& spray, Dice& dice) {
    const float first = dice.share();
    const float second = dice.share();
    // The root spreads the spots evenly over the oval; without it they would crowd round the
    // centre.
    const Point spot = spray.oval ? heading(360 * first) * (std::sqrt(second) / 2) : Point{first - 0.5f, second - 0.5f};
    return spray.position + Point{spot.x * spray.area.x, spot.y * spray.area.y};
}

struct Flight {
    Point travelled;
    Point velocity;
};

Flight fly(const Spray& spray, Point launch, float seconds) {
    constexpr float kSlightestDrag = 0.01f;  // below this, rounding would swamp the formula for drag
    if (spray.drag < kSlightestDrag) {
        return {launch * seconds + spray.gravity * (seconds * seconds / 2), launch + spray.gravity * seconds};
    }
    // At the terminal velocity, drag and gravity cancel out. Only the excess over it fades, by
    // e^(-drag * seconds).
    const Point terminal = spray.gravity * (1 / spray.drag);
    const Point excess = launch - terminal;
    const float kept = std::exp(-spray.drag * seconds);
    return {terminal * seconds + excess * ((1 - kept) / spray.drag), terminal + excess * kept};
}

/// Paints the particles of one spray.
struct Painter {
    const ParticleEffect& effect;
    const Spray& spray;
    std::uint64_t firstSeed;
    std::uint8_t opacity;
    const Transform& toScreen;
    DrawList& list;

    /// The burst comes first; the rest are born at even steps, so those that may be alive are one run of numbers.
    void paintAll(double seconds) const {
        if (seconds < 0) return;
        if (seconds < spray.longestLife()) {
            for (int number = 0; number < spray.burst; ++number) paintOne(number, seconds);
        }
        // Particle n is born at n / rate, so the count rounds up: at 10 a second, 0.25 s gives 3,
        // those born at 0, 0.1 and 0.2 s.
        const auto bornBy = [this](double time) {
            return static_cast<std::int64_t>(std::ceil(std::clamp(time, 0.0, spray.duration) * spray.rate));
        };
        // Starts past those born more than a longest life ago, so an endless spray costs no more
        // as it ages.
        for (std::int64_t n = bornBy(seconds - spray.longestLife()), end = bornBy(seconds); n < end; ++n) {
            paintOne(spray.burst + n, seconds - static_cast<double>(n) / spray.rate);
        }
    }

    void paintOne(std::int64_t number, double seconds) const {
        Dice dice(firstSeed + static_cast<std::uint64_t>(number));
        const auto age = static_cast<float>(std::max(seconds, 0.0));
        const float life = dice.within(spray.life);
        // Also turns away a life of 0, by which age / life below would divide.
        if (age >= life) return;

        const Point start = birthplace(spray, dice);
        const Point direction = heading(dice.within(spray.direction));
        const Flight flight = fly(spray, direction * dice.within(spray.speed), age);

        float angle = dice.within(spray.angle);
        angle += dice.within(spray.spin) * age;
        if (spray.aligned) angle += std::atan2(flight.velocity.x, flight.velocity.y) / kRadiansPerDegree;
        const float width = dice.within(spray.size) * along(spray.sizeOverLife, age / life);
        const float facing = std::cos(dice.within(spray.tumble) * age * kRadiansPerDegree);
        const Transform place = Transform::placing(start + flight.travelled, angle, {width, width * facing});

        const auto cells = static_cast<float>(effect.cells);
        // Particles take the cells in turn: with firstCell 2 and cellCount 3, numbers 0 to 3 show
        // cells 2, 3, 4 and 2.
        const auto cell = static_cast<float>(spray.firstCell + number % spray.cellCount);
        // Half a cell, scaled to a width of 1: a picture of 256 by 64 with 4 cells gives 0.5 * 4 *
        // 64 / 256 = 0.5, a square.
        const Point corner{0.5f, 0.5f * cells * effect.picture->size.height / effect.picture->size.width};
        list.add(effect.picture.get(), {.left = cell / cells, .right = (cell + 1) / cells},
                 Colour::faded(opacity, along(spray.opacityOverLife, age / life)), {corner * -1, corner},
                 toScreen * place);
    }
};

}  // namespace

void Emitter::update(Duration time) {
    age_ = visible ? age_ + time : Duration();
    if (removeWhenFinished_ && isFinished()) leaveParent();
}

void Emitter::paint(DrawList& list, const Transform& toScreen) const {
    if (isFinished()) return;
    // Keeps the sprays' seeds apart: at 100,000 particles a second, it takes about 127 days to
    // reach the next spray's.
    constexpr std::uint64_t kSeedsPerSpray = 1ULL << 40;
    std::uint64_t firstSeed = 0;
    for (const Spray& spray : effect_.sprays) {
        // Negative during the delay, when paintAll() paints nothing.
        Painter{effect_, spray, firstSeed, opacity, toScreen, list}.paintAll(age_.seconds() - spray.delay);
        firstSeed += kSeedsPerSpray;
    }
}

}  // namespace engine
