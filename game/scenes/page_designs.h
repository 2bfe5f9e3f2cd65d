#pragma once

#include <span>
#include <string_view>

#include "game/common/prelude.h"

namespace game {

/// A piece of food, or its dip, that arrives in a page's picture.
struct FallingItem {
    enum Way {
        dropsIn,   ///< from above, behind the front of the bowl
        dropsOn,   ///< from above
        slidesOn,  ///< from as far to the left as it rests to the right, unseen until it moves
    };

    std::string_view image;
    Point rest;      ///< in the space of the page's overlay, or of its picture if it has none
    Duration delay;  ///< from when the page has arrived
    Way way;
};

/// One recipe's page of the selection.
struct PageDesign {
    float y;
    std::string_view frontOverlay;              ///< the front of a bowl, drawn over the picture; may be empty
    std::span<const FallingItem> fallingItems;  ///< from back to front
    Duration arrowDelay;                        ///< from when the page has arrived until it can be turned
    bool startsLocked = false;
};

/// `recipe` runs from 1 to 4.
const PageDesign& pageDesign(int recipe);

}  // namespace game
