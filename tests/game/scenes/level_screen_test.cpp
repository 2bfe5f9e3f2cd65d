/*
 * Checks the recipe selection: how its four pages arrive and turn, and what choosing a recipe
 * leads to. Recipes 1 and 2 start at once, while 3 and 4 first offer to be unlocked by a video.
 * Choosing sets off a chain of delayed steps, so the tests check its times and what happens when
 * another touch or the back key comes in between. The page is held in the global LEVEL and the
 * unlocked recipes in LSVidChk, both of which outlive the scene.
 */
#include "game/scenes/level_screen.h"

#include <gmock/gmock.h>

#include "../on_screen.h"
#include "game/app/globals.h"
#include "game/common/numbered.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// With and without a banner, which moves every button.
class Selection : public testing::TestWithParam<int> {
protected:
    // The scene opens on the page in LEVEL, so that is set first. The wait of 3.4 s is as long as
    // the slowest page takes to arrive.
    void enterOnPage(int page) {
        LEVEL = page;
        run.startAt(LevelScreen::createScene());
        run.wait(3.4s);
        run.takeEvents();
    }

    void tapRecipe(int recipe) { tap(run, numbered("Levelbutton_%d.png", recipe)); }

    // Only for a recipe that is still locked; a free one would be starting instead. The wait lets
    // the offer come in before it is touched.
    void openOffer(int recipe) {
        enterOnPage(recipe);
        tapRecipe(recipe);
        run.wait(0.7s);
    }

    headless::Game run{{.banner = GetParam()}};
};

TEST_P(Selection, EachPageSaysItsNameFillsItsDishAndOnlyThenCanBeTurned) {
    struct Page {
        const char* food;
        std::size_t pieces;
        Duration arrowsAfter;
        int prevOpacity;
        int nextOpacity;
    };
    // An arrow at 150 is dimmed, as there is no page before the first or after the last. The times
    // follow the pages: 3.4 s for those with 9 pieces and 2.4 s for those with 4 or 5.
    constexpr auto kPages = std::to_array<Page>({
        {"levelbuttonball_1.png", 9, 3.4s, 150, 255},
        {"Levelbuttonball_2.png", 5, 2.4s, 255, 255},
        {"levelbuttonball_3.png", 9, 3.4s, 255, 255},
        {"Levelbuttonball_4.png", 4, 2.4s, 255, 150},
    });
    run.startAt(LevelScreen::createScene());
    run.step();
    // Held over all four pages, so the scene must keep the same arrow and not make a new one for
    // each page.
    const Sprite& next = spriteShowing("next.png");
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const Page& page = kPages.at(number - 1);
        run.takeEvents();
        // Stops just short of the time to see the arrow still missing; the single step after it
        // must bring the arrow.
        run.wait(page.arrowsAfter - headless::kFrame * 2);
        EXPECT_FALSE(isSeen(next));
        run.step();
        EXPECT_EQ(next.opacity, page.nextOpacity);
        EXPECT_EQ(spriteShowing("prev.png").opacity, page.prevOpacity);
        EXPECT_THAT(run.takeEvents(), ElementsAre(numbered("effect Recepienm_%d.mp3", number)));

        for (int other = 1; other <= 4; ++other) {
            const std::vector<Sprite*> food = spritesShowing(kPages.at(other - 1).food);
            const auto seen = std::count_if(food.begin(), food.end(), [](const Sprite* one) { return isSeen(*one); });
            // The food of the other pages must be out of sight entirely, not just partly gone.
            EXPECT_EQ(static_cast<std::size_t>(seen), other == number ? page.pieces : 0) << other;
            EXPECT_EQ(isSeen(spriteShowing(numbered("Levelboard_%d.png", other))), other == number) << other;
        }
        tap(run, next);
    }
    // The last tap was on the dimmed arrow of page 4 and must not have turned the page.
    EXPECT_EQ(LEVEL, 4);
}

TEST_P(Selection, APageThatIsStillArrivingCannotBeChosen) {
    enterOnPage(2);
    tap(run, "prev.png");
    // Page 1 takes 3.4 s to arrive, so after 3 s its button must still be dead. The 2 s after the
    // tap would be enough for a recipe to start and show up in the events.
    run.wait(3s);
    tapRecipe(1);
    run.wait(2s);
    EXPECT_THAT(run.takeEvents(), ElementsAre("effect Click4.mp3", "effect Recepienm_1.mp3"));
}

TEST_P(Selection, AFreeRecipeStartsOnceAndBringsAnInterstitial) {
    enterOnPage(2);
    tapRecipe(2);
    tapRecipe(2);
    run.wait(1.1s);
    // The scene changes 0.5 s after the tap and the advertisement follows at 1 s, so the wait of
    // 1.1 s takes in both. Other events, such as those of the new scene, are allowed.
    EXPECT_THAT(takeTimeline(run),
                IsSupersetOf({"0.000 effect Click4.mp3", "0.000 effect ParticleSound1.mp3",
                              "0.500 scene HarabharaKababView1", "1.000 platform Show_Interstitial_AD"}));
}

TEST_P(Selection, YesUnlocksThatRecipeForGoodAndBringsTheVideoThatOnce) {
    openOffer(4);
    tap(run, "WVidAdPopBtnY.png");
    run.wait(2s);
    const std::vector<std::string> timeline = takeTimeline(run);
    // Opening the offer leaves no event, so the times count from Yes. The recipe then starts as a
    // free one does, but 0.7 s later: the scene at 0.7 + 0.5 = 1.2 s and the video at 0.7 + 1 =
    // 1.7 s.
    EXPECT_THAT(timeline, IsSupersetOf({"0.000 effect Click4.mp3", "0.700 effect ParticleSound1.mp3",
                                        "1.200 scene PotatoLollipopView1", "1.700 platform showRewardedVideo"}));
    EXPECT_THAT(timeline, Not(Contains(testing::HasSubstr("Interstitial"))));

    enterOnPage(4);
    tapRecipe(4);
    run.wait(1.1s);
    // Once unlocked, recipe 4 starts without an offer and brings the same advertisement as a free
    // one.
    EXPECT_THAT(takeTimeline(run), Contains("1.000 platform Show_Interstitial_AD"));

    // Unlocking recipe 4 must not have unlocked recipe 3.
    openOffer(3);
    EXPECT_TRUE(isSeen(spriteShowing("WVidAdPopupL.png")));
}

TEST_P(Selection, TheOfferShieldsThePageUntilNoHasClosedIt) {
    openOffer(3);
    for (const char* beneath : {"home.png", "moregames.png", "next.png", "prev.png"}) tap(run, beneath);
    EXPECT_THAT(run.takeEvents(), ElementsAre());

    tap(run, "WVidAdPopBtnN.png");
    // The offer is still closing here, so neither Yes nor the page beneath may take a touch. The
    // one click expected below is that of No.
    tap(run, "WVidAdPopBtnY.png");
    tap(run, "home.png");
    run.wait(0.7s);
    EXPECT_THAT(run.takeEvents(), ElementsAre("effect Click4.mp3"));
    EXPECT_FALSE(LSVidChk[3]);

    // After 0.7 s the offer is gone and the page's buttons work again.
    tap(run, "moregames.png");
    EXPECT_THAT(run.takeEvents(), ElementsAre("effect Click4.mp3", "platform fribase_event More_LevelScreen",
                                              "platform Show_More_Games"));
}

TEST_P(Selection, HomeOverrulesAChosenRecipeAndBringsNoAd) {
    enterOnPage(1);
    MUSIC = 0;
    tapRecipe(1);
    // Comes before the recipe's 0.5 s are over. In the 2 s that follow, neither the recipe's scene
    // nor an advertisement may turn up.
    tap(run, "home.png");
    run.wait(2s);
    EXPECT_THAT(takeTimeline(run), ElementsAre("0.000 effect Click4.mp3", "0.500 scene HelloWorld"));
}

TEST_P(Selection, TheBackKeyCancelsARecipeThatWasAboutToStartButNotItsUnlock) {
    const auto expectBackEndsAtTheTitle = [this] {
        // At 0.3 s both kinds of start are still pending: a free recipe changes the scene at 0.5 s
        // and an unlocked one at 1.2 s. The 3 s after the back key are long enough for a start
        // that was not cancelled to show.
        run.wait(0.3s);
        run.takeEvents();
        run.back();
        run.wait(3s);
        EXPECT_THAT(run.takeEvents(), ElementsAre("scene HelloWorld"));
    };
    enterOnPage(1);
    tapRecipe(1);
    expectBackEndsAtTheTitle();

    openOffer(3);
    tap(run, "WVidAdPopBtnY.png");
    expectBackEndsAtTheTitle();
    // The unlocking is recorded as soon as Yes is taken, so cancelling the start does not undo it.
    EXPECT_TRUE(LSVidChk[3]);
}

INSTANTIATE_TEST_SUITE_P(Banner, Selection, testing::Values(0, 90));

}  // namespace
}  // namespace game
