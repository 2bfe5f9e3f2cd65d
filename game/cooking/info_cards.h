#pragma once

#include "game/cooking/cooking_step.h"

namespace game {

/// The cards that open a recipe, paged with a next button.
class InfoCards {
public:
    struct Deck {
        std::string_view files;  ///< numbered from 1
        int count = 2;
        float exitX;
        Duration buttonAfter = 1s;
    };

    /// Adds the cards and the button and slides the first card in. `read` is called by the tap on the last card.
    InfoCards(CookingStep& step, const Deck& deck, Callback read);

private:
    void turnPage();

    Point exit;
    Callback read;
    std::vector<Sprite*> infoCards;
    Sprite* nextButton = nullptr;
    std::size_t infoPage = 0;
};

}  // namespace game
