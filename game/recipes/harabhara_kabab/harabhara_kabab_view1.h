#pragma once

#include <optional>

#include "game/cooking/colander.h"
#include "game/cooking/info_cards.h"
#include "game/cooking/panel.h"
#include "game/cooking/pours.h"
#include "game/cooking/stove.h"
#include "game/recipes/harabhara_kabab/mixer.h"

namespace game {

/// Spinach is boiled and four vegetables are fried; both are drained, and then blended in the mixer.
class HarabharaKababView1 : public CookingStep {
public:
    static Scene createScene() { return {"HarabharaKababView1", std::make_unique<HarabharaKababView1>()}; }

    HarabharaKababView1();

private:
    /// What the colander may be picked for.
    enum class ColanderStage { drain, unload, scoop, waitForPlate, serve };

    /// A plate, and food that lies on it and moves with it.
    struct Dish {
        Sprite* plate = nullptr;
        Sprite* food = nullptr;

        void run(const Action& action) const;
    };

    void setInfo();
    void setBackground();
    void setVegetables();
    void setMixture() { mixer.emplace(*this); }
    void addColanderDrags();
    Dish addDish(std::string_view foodFile, Point position, std::uint8_t foodOpacity);

    void setBgAction();
    void switchOn();
    void boilSpinach();
    void drainSpinach();
    void unloadSpinach();
    void fryVegetables();
    void scoopVegetables();
    void serveVegetables();
    void putOnPlate(const Dish& dish);
    void setMixtureView() { mixer->show(); }

    std::optional<InfoCards> infoCards;
    Stove stove;
    Sprite* panSpinach = nullptr;
    Sprite* panLiquid = nullptr;  ///< the water, later the oil
    Node* oilParticle = nullptr;
    Dish spinach;
    FallingFood spinachFallAnim;
    Dish drainedSpinach;
    Dish friedMix;
    Panel panelTools;
    std::vector<Sprite*> panContents;
    std::optional<Colander> colander;
    std::optional<Mixer> mixer;

    ColanderStage colanderStage = ColanderStage::drain;
    EffectId panSoundId = 0;  ///< boiling, later frying
};

}  // namespace game
