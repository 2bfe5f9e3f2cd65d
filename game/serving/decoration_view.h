/*
 * Ties one recipe's serving data to the dish, the category bar, the item panels and the popups of
 * its scene. Categories count from 1 here, while the containers behind category() and panel()
 * count from 0, hence the subtraction in both.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/common/recipe_layer.h"
#include "game/common/video_offer.h"
#include "game/serving/category_bar.h"
#include "game/serving/dish.h"
#include "game/serving/done_popup.h"
#include "game/serving/item_panel.h"

namespace game {

/// The serving scene, in which every recipe ends: the player dresses the dish of `RECEPIENO`.
class DecorationView : public RecipeLayer {
public:
    static Scene createScene();
    DecorationView();

    void touchBegan(Point screenPoint) override;

private:
    void setTopBar();
    void setBackground() { dish = std::make_unique<Dish>(*this, serving); }
    void setToolPanel(Sprite* background);
    void setPopup() { donePopup = std::make_unique<DonePopup>(*this); }

    const Category& category() const { return serving.categories.at(selectedCategory - 1); }
    ItemPanel& panel() { return panels.at(selectedCategory - 1); }

    void openPanel(int tappedCategory);
    void showTool();
    void closePanel();
    void hideTool();

    void chooseItem(int item);
    void setParticle();
    void acceptVideoOffer();
    void finish();

    // Bound once, to an entry of the table in servingOf(), which outlives the scene.
    const Serving& serving;
    // Must not be 0: touchBegan() asks panel() even before a category is chosen, and at() would
    // throw.
    int selectedCategory = 1;  ///< whose panel is open, or was last

    std::unique_ptr<Dish> dish;
    std::unique_ptr<CategoryBar> categoryBar;
    std::unique_ptr<DonePopup> donePopup;
    std::vector<ItemPanel> panels;
    Sprite* nextButton;
    Sprite* closeButton;
    VideoOffer* videoPopupGroup;
};

}  // namespace game
