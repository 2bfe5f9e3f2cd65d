#pragma once

#include "playtime.h"

namespace monkey {

/// Puts the finger down where the gesture starts, or on its picture, which a miss may have left elsewhere.
void reachFor(Playtime& play, const Gesture& gesture);
/// Takes the finger to where the gesture ends, stirs there if it should, and leaves the finger down.
void carry(Playtime& play, const Gesture& gesture, int stirMoves);

/// Tries in earnest to get through the scene that is being visited, from whatever state it is in.
class Child {
public:
    explicit Child(Playtime& play);

    bool isDone() const { return play_.visit() != visit_ || play_.game().hasQuit(); }
    /// One try at the next thing to do. Throws a Fault if a cooking step never shows what that is.
    void takeTurn();

private:
    void chooseRecipe();
    void cook();
    void serve();

    Playtime& play_;
    int visit_;
    int favouriteRecipe_;
    std::size_t servingTurn_ = 0;
};

}  // namespace monkey
