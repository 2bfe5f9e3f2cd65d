/*
 * Runs the built command line programs through the shell and checks their exit status, output and
 * error text. Each test has a scratch folder as its working directory: replay() puts the script
 * there, shell() sends both streams to files there and reads them back, and relative screenshot
 * paths end up there too. In these tests status 2 goes with a bad command line or script, and
 * status 1 with a failure while running.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "backends/sdl/bitmap.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    int status;
    std::string output;
    std::string errors;
};

void expectOneLineFault(const Outcome& outcome, int status, const std::string& mention) {
    EXPECT_EQ(outcome.status, status);
    EXPECT_THAT(outcome.errors, HasSubstr(mention));
    // The first line break must also be the last character. Empty errors would pass here, as both
    // sides are then npos, so it is the mention above that rules them out.
    EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1) << outcome.errors;
}

/// Runs the built programs as a user would, in a folder that is not the project's and with no display.
class Programs : public testing::Test {
protected:
    Outcome run(const std::string& command) const {
        return shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" SNACK_PROGRAMS "'/" + command);
    }

    Outcome shell(const std::string& command) const {
        // The redirections belong to the command after the last &&, and each run overwrites the
        // two files of the one before.
        const std::string line = "cd '" + folder.path().string() + "' && " + command + " >output 2>errors";
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), readFile(folder.path() / "output"), readFile(folder.path() / "errors")};
    }

    Outcome replay(std::string_view script, const std::string& options = "") const {
        folder.write("script", script);
        return run("replay " + options + " script");
    }

    sdl::Bitmap shot(const std::string& file) const {
        return sdl::decodePng({file, {}, readFile(folder.path() / file)});
    }

    ScratchFolder folder;
};

TEST_F(Programs, ReplayPrintsEachEventWithItsTime) {
    const Outcome outcome = replay(R"(# Input takes a frame each, and the background holds the game up.
        down 1 1
        move 2.5 2   # a comment
        up

        background
        wait 0.5
        foreground
        wait 6
        back
        wait 6)");

    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(outcome.output, StartsWith("0.000 music BG.mp3\n"
                                           "0.000 platform Show_Banner_Top\n"
                                           "0.000 scene LoadingScreen\n"));
    // The background costs the title 0.5 s and a frame: 3.000 becomes 3.517. The quit at 6.600 is
    // 6.5 s of waiting plus a sixtieth of a second for each of the six other commands up to
    // `back`; the last wait adds nothing.
    EXPECT_THAT(outcome.output, HasSubstr("\n3.517 scene HelloWorld\n"));
    EXPECT_THAT(outcome.output, testing::EndsWith("\n6.600 quit\n"));
}

TEST_F(Programs, ReplayShootsTheWindowAsTheOptionsSetItUp) {
    ASSERT_EQ(replay("wait 5\nshot plain.png\nshot again.png", "--window 120x200").status, 0);
    ASSERT_EQ(replay("wait 5\nshot banner.png", "--window 120x200 --banner 20").status, 0);
    ASSERT_EQ(replay("shot default.png").status, 0);

    const sdl::Bitmap unasked = shot("default.png");
    EXPECT_EQ(std::pair(unasked.width, unasked.height), std::pair(576, 960)) << "a window that nobody asked for";
    sdl::Bitmap plain = shot("plain.png");
    EXPECT_EQ(plain.width, 120);
    EXPECT_EQ(plain.height, 200);
    // Many shades of green mean that a real picture was drawn, not a blank window.
    std::set<int> greens;
    for (const sdl::Pixel pixel : plain.pixels) greens.insert(pixel.green);
    EXPECT_GT(greens.size(), 100u);
    EXPECT_TRUE(plain.pixels == shot("again.png").pixels);
    EXPECT_FALSE(plain.pixels == shot("banner.png").pixels);

    // A window of another shape shows the same screen between black bars, drawn alike but for rounding, and the game
    // is told of the screen alone: the banner takes its share of that.
    ASSERT_EQ(replay("wait 5\nshot wide.png", "--window 200x200").status, 0);
    ASSERT_EQ(replay("wait 5\nshot tall.png", "--window 120x300 --banner 20").status, 0);
    // Allows a total difference of 7 over the three colours and ignores alpha.
    const auto near = [](sdl::Pixel one, sdl::Pixel other) {
        return std::abs(one.red - other.red) + std::abs(one.green - other.green) + std::abs(one.blue - other.blue) < 8;
    };
    // `left` and `top` are the widths of the bars. A screen of 120x200 in a 200x200 window leaves
    // (200 - 120) / 2 = 40 on either side, and in a 120x300 window 50 above and below.
    const struct {
        std::string file;
        sdl::Bitmap screen;
        int left, top;
    } kCases[]{{"wide.png", plain, 40, 0}, {"tall.png", shot("banner.png"), 0, 50}};
    for (auto [file, screen, left, top] : kCases) {
        SCOPED_TRACE(file);
        sdl::Bitmap window = shot(file);
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) {
                constexpr sdl::Pixel kBlack{0, 0, 0, 255};
                const bool onScreen = x >= left && x < left + 120 && y >= top && y < top + 200;
                ASSERT_TRUE(onScreen ? near(window.at(x, y), screen.at(x - left, y - top)) : window.at(x, y) == kBlack)
                    << x << ' ' << y;
            }
        }
    }
}

TEST_F(Programs, ReplayRefusesABadScriptOrCommandLineBeforeItStarts) {
    for (const std::string line :
         {"jump", "wait", "wait -1", "wait 1s", "wait nan", "down 1", "move 1 y", "up 1", "shot"}) {
        SCOPED_TRACE(line);
        // The bad line is the fourth, since the empty line and the comment count as well. The
        // empty output shows that the whole script is checked before its first wait is played.
        const Outcome outcome = replay("wait 1\n\n# fine so far\n" + line + "\nwait 1\n");
        expectOneLineFault(outcome, 2, "line 4");
        EXPECT_EQ(outcome.output, "");
    }
    for (const char* options : {"--seed x", "--window 100", "--window 0x5", "--fast 1", "--banner", "another"}) {
        SCOPED_TRACE(options);
        expectOneLineFault(replay("", options), 2, "usage");
    }
    expectOneLineFault(run("replay nowhere"), 2, "nowhere");
    expectOneLineFault(replay("shot nowhere/shot.png"), 1, "nowhere/shot.png");
}

TEST_F(Programs, ReplayNamesAMissingOrDamagedAssetOfAnyKind) {
    // The script has to get far enough for each of the files below to be asked for.
    constexpr std::string_view kChooseARecipe = "wait 5\ndown 390 268\nup\nwait 5\ndown 384 407";
    for (const std::string file :
         {"BG.mp3", "Loading.json", "Loading.atlas", "loading_pot.png", "Click4.mp3", "LSClick.plist"}) {
        SCOPED_TRACE(file);
        const ScratchFolder assets;
        assets.linkAll(SNACK_ASSETS);
        const std::string options = "--assets " + assets.path().string();
        const std::string whole = readFile(assets.path() / file);
        const std::size_t third = whole.size() / 3;

        // Damages the file in two ways: cut to its first third, or at full length with the middle
        // third overwritten. Of 900 bytes, the first 300 remain, or bytes 300 to 599 become 1.
        // write() replaces the link, so the real asset stays whole.
        for (const std::string& damaged :
             {whole.substr(0, third), std::string(whole).replace(third, third, third, '\1')}) {
            assets.write(file, damaged);
            expectOneLineFault(replay(kChooseARecipe, options), 1, file);
        }
        std::filesystem::remove(assets.path() / file);
        expectOneLineFault(replay(kChooseARecipe, options), 1, file);
    }
}

TEST_F(Programs, WalkthroughWritesAScriptThatServesTheDishWithOrWithoutShots) {
    const std::string donePopup = "effect vac_snd_8.mp3";
    for (const std::string options : {"", "--shots . "}) {
        SCOPED_TRACE(options);
        const std::string script = run("walkthrough " + options + "3").output;
        EXPECT_EQ(script.find("shot ./001-") != std::string::npos, !options.empty());

        // The dot does not match a line break, so each shot becomes an empty line, which a script
        // may contain.
        const std::string withoutShots = std::regex_replace(script, std::regex("shot .*"), "");  // they are slow
        const std::string events = replay(withoutShots).output;
        // The popup's sound must come after the serving scene. If that scene is missing, the
        // search starts at npos and fails too.
        EXPECT_NE(events.find(donePopup, events.find("scene DecorationView")), std::string::npos);
    }
    // Recipes run from 1 to 4. In the last case 1 is taken as the folder, which leaves no recipe.
    for (const std::string arguments : {"", "0", "5", "12", "--shots 1"}) {
        expectOneLineFault(run("walkthrough " + arguments), 2, "usage");
    }
    expectOneLineFault(run("walkthrough --shots nowhere 1"), 2, "nowhere");
}

TEST_F(Programs, TheGameSaysSoIfThereIsNoDisplay) {
    expectOneLineFault(run("snack-kitchen"), 1, "no display");
}

TEST_F(Programs, TheGameEndsOnAMissingOrDamagedIconAndNamesIt) {
    // A copy of the game, which looks for its assets beside itself, on a display that needs no screen.
    const ScratchFolder assets;
    assets.linkAll(SNACK_ASSETS);
    std::filesystem::copy_file(SNACK_PROGRAMS "/snack-kitchen", folder.path() / "snack-kitchen");
    std::filesystem::create_directory_symlink(assets.path(), folder.path() / "assets");
    const std::string icon = readFile(assets.path() / "icon.png");
    const auto play = [&] {
        // A game that failed to end would be stopped after a minute with status 124, which the
        // next check rejects.
        const Outcome outcome = shell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 ./snack-kitchen");
        EXPECT_EQ(outcome.status, 1);
        // The icon is looked for once the game has launched, after its first calls to the platform side.
        return outcome.errors;
    };

    for (const std::string& damaged : {icon.substr(0, icon.size() / 2), std::string(icon).replace(60, 40, 40, '\1')}) {
        assets.write("icon.png", damaged);
        // The leading line break demands earlier lines in the errors, which is why
        // expectOneLineFault() does not serve here.
        EXPECT_THAT(play(), testing::ContainsRegex("\nsnack-kitchen: icon.png: the image is damaged: [^\n]*\n$"));
    }
    std::filesystem::remove(assets.path() / "icon.png");
    EXPECT_THAT(play(), testing::ContainsRegex("\nsnack-kitchen: icon.png: not found in [^\n]*\n$"));
}

}  // namespace
