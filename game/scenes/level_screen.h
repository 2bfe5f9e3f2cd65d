#pragma once

#include <vector>

#include "game/common/game_layer.h"
#include "game/common/video_offer.h"
#include "game/scenes/recipe_page.h"

namespace game {

/// The recipe selection: one page a recipe, two of them behind the video offer.
class LevelScreen : public GameLayer {
public:
    static Scene createScene();
    LevelScreen();

    void touchBegan(Point screenPoint) override;
    void keyReleased(Key key) override;

private:
    void addButtons();
    RecipePage& page(int recipe) { return pages.at(recipe - 1); }

    void turnPage(int step);
    void swap(int shownPage);
    void ballAction();
    void nextprevEnabled();

    void goHome();
    void choose(int recipe);
    void acceptVideoOffer();
    void startSelectedRecipe();
    void transition();

    std::vector<RecipePage> pages;
    Sprite* homeButton;
    Sprite* moreGamesButton;
    Sprite* nextButton;
    Sprite* prevButton;
    VideoOffer* videoPopupGroup;

    int currentPage = 0;
    int selectedRecipe = 0;
    bool isPagingBusy = false;         ///< from a tap on an arrow until the arrows are back
    bool isVideoUnlockChosen = false;  ///< the player is owed a video rather than an interstitial
};

}  // namespace game
