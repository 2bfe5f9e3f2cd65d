#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

/// The vocabulary of choreography. An action reads its start value when it starts and ends exactly on its end value.
namespace engine {

/// The "back" easings overshoot: on the way in, on the way out, or at both ends.
enum class Ease { linear, backIn, backOut, backInOut };

Action moveTo(Duration length, Point position, Ease ease = Ease::linear);
Action scaleTo(Duration length, Scale scale, Ease ease = Ease::linear);
/// Angles are degrees, clockwise.
Action turnTo(Duration length, float angle);
Action turnBy(Duration length, float angle);
Action fadeTo(Duration length, std::uint8_t opacity);
Action fadeIn(Duration length);
Action fadeOut(Duration length);
Action wait(Duration length);

// These take no time.
Action jumpTo(Point position);
Action show();
Action hide();
Action call(std::function<void()> closure);

/// For sprites: changes the picture.
Action showImage(std::string_view file);
/// For sprites: shows each picture for `frameLength`, and keeps the last.
Action playFrames(Duration frameLength, const std::vector<std::string>& files);

/// One after the other; time that a step leaves over flows into the next.
Action sequence(std::vector<Action> steps);
/// Side by side, until the longest has ended.
Action together(std::vector<Action> parts);
Action repeat(int times, const Action& action);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

}  // namespace engine
