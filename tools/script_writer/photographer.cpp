/*
 * Performs each step of a recipe through a player and puts shot commands between its moves. Times
 * count from the latest mark, which is set as the scene begins and again at the end of each
 * photographed gesture. Since waiting cannot go back, the shots after a mark have to be asked for
 * in order of time.
 */
#include "photographer.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace walkthrough {
namespace {

constexpr Duration kBurst = 0.4s;  // by when particles have spread

// A gesture without a hint never counts as a repeat. Of the cues only their number is compared.
bool repeats(const Gesture& earlier, const Gesture& gesture) {
    return gesture.hint && earlier.hint == gesture.hint && earlier.picture == gesture.picture &&
           earlier.armed == gesture.armed && earlier.cues.size() == gesture.cues.size();
}

}  // namespace

// The player and the shots share one act, so their commands come out in a single stream, in order.
Photographer::Photographer(const std::function<void(const headless::Command&)>& act, std::filesystem::path folder)
    : act_(act), player_(act), folder_(std::move(folder)) {}

void Photographer::play(const Step& step) {
    const std::string scene(step.scene);
    player_.mark();
    shootAt(0.3s, scene + "-entering");
    player_.waitUntil(kTransition);

    const Gestures& all = step.gestures;
    for (auto gesture = all.begin(); gesture != all.end(); ++gesture) {
        // A repeat is still performed, as the recipe needs it, but gets no shots of its own.
        if (std::any_of(all.begin(), gesture, [&](const Gesture& earlier) { return repeats(earlier, *gesture); })) {
            player_.perform(*gesture);
            continue;
        }
        const std::string name = scene + '-' + std::filesystem::path(gesture->picture).stem().string();
        perform(*gesture, name);
        const bool last = gesture + 1 == all.end();
        // The watch lasts until the next gesture is armed, though at least 2 s, or after the last
        // gesture until the confetti or the end. gesture[1] is read only if there is a next one.
        watch(*gesture, name, last ? step.confetti.value_or(step.end) : std::max<Duration>(gesture[1].armed, 2s));
    }
    // With confetti at 6 s and the end at 6.5 s, the shot is taken at 6.5 s and not at 6.9 s.
    if (step.confetti) shootAt(std::min(*step.confetti + 0.9s, step.end), scene + "-confetti");
    player_.waitUntil(step.end);
}

void Photographer::perform(const Gesture& gesture, const std::string& name) {
    shootAt(gesture.armed + 0.3s, name + "-ready");
    player_.press(gesture.from);
    if (gesture.kind == Gesture::Kind::drag) {
        player_.move(kAloft);
        shoot(name + "-carried");
        player_.move(gesture.to.finger);
    } else if (gesture.kind == Gesture::Kind::stir) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Four quarters give three shots, each between two of them, so that the stirring is
            // seen under way.
            if (quarter > 0) shoot(name + "-stirring");
            player_.stir(gesture.to, kStirMoves / 4);
        }
    }
    // From here on, times count from the end of the gesture, which is what watch() and the next
    // gesture's armed time rely on.
    player_.mark();
}

void Photographer::watch(const Gesture& gesture, const std::string& name, Duration lasts) {
    std::vector<std::pair<Duration, const char*>> moments;
    if (gesture.kind == Gesture::Kind::tap) moments.emplace_back(0.4s, "-tapped");
    if (gesture.kind == Gesture::Kind::drag) moments.emplace_back(0.75s, "-dropped");
    // A pause of 2 s leaves out both of these shots, 3 s allows the one at 1.4 s, and 5 s adds the
    // one at 3.5 s.
    if (gesture.hint && lasts > 2s) moments.emplace_back(1.4s, "-working");
    if (gesture.hint && lasts >= 5s) moments.emplace_back(3.5s, "-later");
    for (const Cue& cue : gesture.cues) {
        // praise() is called only for its file name, which tells praise from other cues. A cue
        // after 0.5 s is shot at 0.9 s.
        if (cue.file == praise({}).file) moments.emplace_back(cue.after + kBurst, "-praise");
    }
    // Praise is added last but may come first: 0.9 s has to go before 1.4 s. Equal times keep the
    // order in which they were added.
    std::ranges::stable_sort(moments, {}, [](const auto& moment) { return moment.first; });
    for (const auto& [time, what] : moments) shootAt(time, name + what);
}

void Photographer::shootAt(Duration sinceMark, const std::string& name) {
    player_.waitUntil(sinceMark);
    shoot(name);
}

void Photographer::shoot(const std::string& name) {
    std::ostringstream file;
    // Three digits make the files sort in the order they were taken: 7 becomes 007. The width
    // applies to the number alone.
    file << std::setw(3) << std::setfill('0') << ++shots_ << '-' << name << ".png";
    act_({.kind = headless::Command::Kind::shot, .file = folder_ / file.str()});
}

}  // namespace walkthrough
