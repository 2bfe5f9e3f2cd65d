/*
 * Plays the serving scene of four recipes in a headless game and compares its sprites and recorded
 * events with a table of expected pictures, names and delays. The test parameter is the recipe
 * number: the fixture looks up its row, sets RECEPIENO and only then creates the scene. A typical
 * test opens a category's panel, which also discards earlier events, taps a thumbnail, and
 * compares the layer with a snapshot taken before. Categories and items count from 1, the lists
 * that describe them from 0.
 */
#include "game/serving/decoration_view.h"

#include <gmock/gmock.h>

#include "../on_screen.h"
#include "engine/emitter.h"
#include "game/app/globals.h"
#include "game/common/numbered.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

struct Choice {
    const char* thumbnails;
    std::vector<const char*> images;  ///< what an item puts on the table
    const char* reveals = nullptr;    ///< what was hidden until then, as it looks at first
};

struct Recipe {
    int number;
    std::string event;
    int next;
    // How long the buttons need before they answer: 1.8 s in the recipes with four categories, 2.4
    // s in those with six.
    Duration armingDelay;
    std::vector<Choice> choices;
};

const std::vector<Recipe>& recipes() {
    static const Choice kDrinks{"paneljuice_%d.png", {"usejuice_%d.png"}};
    static const std::vector<Recipe> kRecipes{
        {1,
         "Level_1_5",
         2,
         1.8s,
         {{"R1_panelbowl_%d.png", {"R1_usebowlpaper_%d.png", "R1_usedishpaper_%d.png"}},
          {"R1_panelplate_%d.png", {"R1_bowl%d_bc.png", "R1_bowl%d_up.png"}},
          {"R1_panelsauce_%d.png", {"R1_usesauce_%d.png"}, "R1_usedishpaper_1.png"},
          kDrinks}},
        {2,
         "Level_2_5",
         3,
         2.4s,
         {{"R2_panelpaper_%d.png", {"R2_usepaper_%d.png"}},
          {"R2_panelplate_%d.png", {"R2_useplate_%d.png"}},
          {"R2_panelsauce_%d.png", {"R2_usesauce_%d.png"}},
          {"R2_paneltopping_%d.png", {"R2_usetopping_%d.png"}},
          {"R2_panelspoon_%d.png", {"R2_usespoon_%d.png"}},
          kDrinks}},
        {3,
         "Level_3_6",
         4,
         2.4s,
         {{"R3_paneltopping_%d.png", {"R3_usesalad_%d.png"}, "R3_usesmall_Plate_1.png"},
          {"R3_panelplate_%d.png", {"R3_usebig_Plate_%d.png", "R3_usesmall_Plate_%d.png"}},
          {"R3_panelpaper_%d.png", {"R3_usecloth_%d.png", "R3_usepaper_%d.png"}},
          {"R3_panelspoon_%d.png", {"R3_usechopsticks_%d.png"}, "R3_usepaper_1.png"},
          {"R3_panelbowl_%d.png", {"R3_use_bowl_down_%d.png", "R3_use_bowl_up_%d.png"}},
          kDrinks}},
        {4,
         "Level_4_5",
         1,
         1.8s,
         {{"R4_panelpaper_%d.png", {"R4_usepaper_%d.png"}},
          {"R4_panelsauce_%d.png", {"R4_usesauce_%d.png"}},
          {"R4_panelplate_%d.png", {"R4_useplate_%d.png"}},
          kDrinks}},
    };
    return kRecipes;
}

/// Each sprite of the scene's layer by its picture, and whether it is visible.
using Table = std::vector<std::pair<std::string, bool>>;

class ServingScene : public testing::TestWithParam<int> {
protected:
    ServingScene() {
        RECEPIENO = recipe.number;
        run.takeEvents();
        run.startAt(DecorationView::createScene());
    }

    void enter(int number) {
        RECEPIENO = number;
        run.startAt(DecorationView::createScene());
    }

    // The inner call fills in the recipe, the outer one the category: recipe 2 and category 3 give
    // R2_mainbtn3.png. This goes by RECEPIENO, so it follows enter() to another recipe, while
    // thumbnail() stays with the fixture's own.
    void tapCategory(int category) { tap(run, numbered(numbered("R%d_mainbtn%d.png", RECEPIENO), category)); }
    Sprite& thumbnail(int category, int item) {
        return spriteShowing(numbered(recipe.choices.at(category - 1).thumbnails, item));
    }

    // The first wait exceeds the longest arming delay, so the button is sure to answer as long as
    // no other panel is open. Taking the events last leaves a test only what follows the opening.
    void openPanel(int category) {
        run.wait(2.6s);
        tapCategory(category);
        run.wait(1s);
        run.takeEvents();
    }

    void closePanel() {
        tap(run, "close.png");
        run.wait(0.7s);
    }

    void useCategory(int category) {
        openPanel(category);
        tap(run, thumbnail(category, 1));
        closePanel();
    }

    void answerOffer(const char* button) {
        run.wait(0.7s);
        tap(run, button);
        run.wait(0.7s);
    }

    void finish() {
        for (int category = 1; category <= categories; ++category) useCategory(category);
        run.wait(recipe.armingDelay);
        tap(run, "next.png");
        run.wait(1s);
    }

    /// The top bar has a button with the same picture.
    void tapOnDonePopup(const char* button) { tap(run, *spritesShowing(button).back()); }

    // Looks at direct children only, in their order. Other nodes are left out, so sparkles that
    // come and go between two snapshots do not shift the index of a sprite.
    Table table() const {
        Table sprites;
        for (const auto& child : run.scene().layer->children()) {
            if (const auto* sprite = dynamic_cast<Sprite*>(child.get())) {
                sprites.emplace_back(sprite->imageFile(), sprite->visible);
            }
        }
        return sprites;
    }

    // Pairs sprites by index, so `before` must come from the same scene; a sprite added since then
    // makes at() throw. A change of picture or of visibility counts, and a sprite that is still
    // hidden is reported too.
    std::vector<std::string> newPicturesSince(const Table& before) const {
        std::vector<std::string> files;
        const Table now = table();
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] != before.at(i)) files.push_back(now[i].first);
        }
        return files;
    }

    static int countSeen(const char* file) {
        const std::vector<Sprite*> all = spritesShowing(file);
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](Sprite* one) { return isSeen(*one); }));
    }

    int sparkles() const {
        const auto nodes = run.scene().layer->children();
        return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](const auto& node) {
            return node->visible && dynamic_cast<Emitter*>(node.get());
        }));
    }

    const Recipe& recipe = recipes().at(GetParam() - 1);
    const int categories = static_cast<int>(recipe.choices.size());
    headless::Game run{{.banner = GetParam() % 2 * 90}};
};

TEST_P(ServingScene, ReportsItsEntryAndMoreGamesUnderItsStepNumber) {
    tap(run, "moregames.png");
    EXPECT_THAT(run.takeEvents(),
                ElementsAre("platform fribase_event " + recipe.event, "scene DecorationView", "effect Click4.mp3",
                            "platform fribase_event More_" + recipe.event, "platform Show_More_Games"));
}

TEST_P(ServingScene, ACategoryAnswersOnlyOnceAllButtonsHaveArrivedAndWhileNoOtherIsChosen) {
    // Two frames short of the delay, the tap on category 1 comes too early, the one on 2 is the
    // first to be answered, and the one on 3 finds 2 already chosen. Hence a single click, and
    // only the thumbnails of category 2.
    run.wait(recipe.armingDelay - headless::kFrame * 2);
    run.takeEvents();
    tapCategory(1);
    tapCategory(2);
    tapCategory(3);
    run.wait(1s);
    EXPECT_THAT(run.takeEvents(), ElementsAre("effect Click8.mp3"));
    for (int category = 1; category <= 3; ++category) EXPECT_EQ(isSeen(thumbnail(category, 1)), category == 2);
}

TEST_P(ServingScene, EachItemChangesExactlyItsOwnLayers) {
    for (UnlockTable* unlocked : {&recepie1btnadd, &recepie2btnadd, &recepie3btnadd, &recepie4btnadd}) {
        unlocked->fill(1);
    }
    for (int category = 1; category <= categories; ++category) {
        const Choice& choice = recipe.choices.at(category - 1);
        // A fresh scene for each category: no panel is open from the one before, and the hidden
        // layers still look as `reveals` gives them.
        enter(recipe.number);
        openPanel(category);
        // Backwards, since no dish starts with a sixth item.
        for (int item = 6; item >= 1; --item) {
            std::vector<std::string> expected;
            for (const char* images : choice.images) expected.push_back(numbered(images, item));
            // Only the first tap can reveal a layer. In recipe 3, item 6 of category 1 must change
            // R3_usesalad_6.png and R3_usesmall_Plate_1.png, while item 5 changes
            // R3_usesalad_5.png alone.
            if (item == 6 && choice.reveals) expected.emplace_back(choice.reveals);

            const Table before = table();
            tap(run, thumbnail(category, item));
            EXPECT_THAT(newPicturesSince(before), testing::UnorderedElementsAreArray(expected));
            EXPECT_THAT(run.takeEvents(),
                        ElementsAre("effect Click7.mp3", MatchesRegex("effect ParticleSound[12].mp3")));
        }
    }
}

TEST_P(ServingScene, ABadgedItemChangesNothingUntilYesUnlocksItsCategoryOfThisRecipeOnly) {
    openPanel(2);
    const Table bare = table();
    tap(run, thumbnail(2, 5));
    answerOffer("WVidAdPopBtnN.png");
    EXPECT_EQ(table(), bare);
    EXPECT_EQ(countSeen("m_videobutton.png"), 4);

    tap(run, thumbnail(2, 5));
    answerOffer("WVidAdPopBtnY.png");
    EXPECT_THAT(run.takeEvents(), ElementsAre("effect Click4.mp3", "effect Click4.mp3", "platform showRewardedVideo"));
    // Yes unlocks the item without using it: nothing but badges may have changed, and it takes
    // another tap to put the item on the table.
    EXPECT_THAT(newPicturesSince(bare), testing::Each("m_videobutton.png"));
    tap(run, thumbnail(2, 5));
    EXPECT_THAT(newPicturesSince(bare), Contains(numbered(recipe.choices[1].images[0], 5)));

    // Enters a new scene, so the badges reflect what was kept and not the sprites just changed.
    // The expected 0, 4 and 4 mean that the unlock holds for this category, but for no other
    // category or recipe tried here.
    const auto badgesOnALaterVisit = [this](int number, int category) {
        enter(number);
        openPanel(category);
        return countSeen("m_videobutton.png");
    };
    EXPECT_EQ(badgesOnALaterVisit(recipe.number, 2), 0);
    EXPECT_EQ(badgesOnALaterVisit(recipe.number, 3), 4);
    EXPECT_EQ(badgesOnALaterVisit(recipe.next, 2), 4);
}

TEST_P(ServingScene, NextComesOnlyWhenEveryCategoryWasUsedAndThePanelClosed) {
    for (int category = 2; category <= categories; ++category) useCategory(category);
    openPanel(1);
    tap(run, thumbnail(1, 3));
    answerOffer("WVidAdPopBtnY.png");  // an unlock is no use
    closePanel();
    run.wait(recipe.armingDelay);
    EXPECT_EQ(countSeen("IndicationArrow.png"), 1);

    openPanel(1);
    tap(run, thumbnail(1, 3));
    // A second is more than the 0.7 s within which the button appears after closing, so it is the
    // open panel that holds it back here.
    run.wait(1s);
    EXPECT_EQ(countSeen("next.png"), 0);
    closePanel();
    EXPECT_EQ(countSeen("next.png"), 1);
}

TEST_P(ServingScene, ReplayAndNextLeadThroughTheLoadingScene) {
    for (const auto& [button, route] : {std::pair("refresh.png", recipe.number), {"next.png", recipe.next}}) {
        enter(recipe.number);
        finish();
        tapOnDonePopup(button);
        EXPECT_EQ(run.scene().name, "LoadingScreen");
        EXPECT_EQ(isLevelNo, route);
        EXPECT_EQ(scenes().count(), 1u);
    }
}

TEST_P(ServingScene, TheVideoOfferShieldsWhatIsBeneathButNotFromTheBackKey) {
    openPanel(1);
    tap(run, thumbnail(1, 6));
    // The first round of taps falls while the offer is opening, the second 0.7 s later. A tap that
    // reached item 1 would use it and make sounds, so the empty event list shows that none got
    // through.
    for (int phase = 0; phase < 2; ++phase) {  // opening, then open
        for (const char* beneath : {"level.png", "moregames.png", "close.png"}) tap(run, beneath);
        tap(run, thumbnail(1, 1));
        run.wait(0.7s);
    }
    EXPECT_THAT(run.takeEvents(), ElementsAre());
    run.back();
    EXPECT_EQ(run.scene().name, "Ad_Popup");
}

TEST_P(ServingScene, TheDonePopupCheersEvenWithSoundOffShieldsWhatIsBeneathAndOutlastsADeclinedLeave) {
    // With sound off the taps of finish() stay silent, which leaves just the popup's two sounds,
    // half a second apart.
    MUSIC = 0;
    finish();
    EXPECT_THAT(takeTimeline(run), ElementsAre("0.000 effect PopUpSound.mp3", "0.500 effect vac_snd_8.mp3"));

    // Sound is on again, so that a tap getting through would be recorded.
    MUSIC = 1;
    for (const char* beneath : {"level.png", "moregames.png"}) tap(run, beneath);
    tapCategory(1);
    EXPECT_THAT(run.takeEvents(), ElementsAre());

    // The second time round shows that the popup was still there after the first No.
    for (int time = 0; time < 2; ++time) {
        tapOnDonePopup("level.png");
        ASSERT_EQ(run.scene().name, "Ad_Popup");
        tap(run, "blur_no.png");
    }
}

TEST_P(ServingScene, SparklesLeaveNothingBehindHoweverManyThereWere) {
    openPanel(2);
    for (int taps = 0; taps < 100; ++taps) tap(run, thumbnail(2, 1));
    EXPECT_GT(sparkles(), 0);
    run.wait(5s);
    EXPECT_EQ(sparkles(), 0);
}

TEST_P(ServingScene, ASecondLayerSparklesOnlyOnceItIsOnTheTable) {
    const auto sparklesOf = [this](int category) {
        openPanel(category);
        tap(run, thumbnail(category, 2));
        const int count = sparkles();
        closePanel();
        run.wait(5s);
        return count;
    };
    // Each category twice: before and after the others have put everything out.
    constexpr std::array kExpected{"11112111", "111111111111", "121111122111", "11111111"};
    // One digit for each tap. In recipe 1 the first category gives 1, then 2: its dish paper stays
    // hidden until category 3 reveals it. In recipe 3 category 1 reveals the small plate, so
    // category 2 gives 2 both times, while category 3 goes from 1 to 2 once category 4 has
    // revealed the paper.
    std::string counts;
    for (int turn = 0; turn < 2 * categories; ++turn) counts += std::to_string(sparklesOf(turn % categories + 1));
    EXPECT_EQ(counts, kExpected.at(recipe.number - 1));
}

INSTANTIATE_TEST_SUITE_P(Recipe, ServingScene, testing::Range(1, 5));

}  // namespace
}  // namespace game
