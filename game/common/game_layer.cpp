/*
 * Gives scene layers their sprites, particles, screen fit and button responses. fitToScreen() has
 * to run before topBarY() is asked, because it sets the global offset that raises the top row.
 */
#include "game/common/game_layer.h"

#include "engine/emitter.h"
#include "game/app/game_app.h"
#include "game/app/globals.h"
#include "game/common/generator_class.h"
#include "game/common/sounds.h"
#include "game/platform/ad_bridge.h"

namespace game {
namespace {

Emitter* addEmitterTo(Node& parent, std::string_view file, Point position, int z) {
    auto* const emitter = parent.add<Emitter>(file);
    emitter->position = position;
    emitter->scale = scaled(1);
    emitter->setZ(z);
    return emitter;
}

}  // namespace

Sprite* GameLayer::addSprite(std::string_view file, Point position, const Look& look) {
    Sprite* const sprite = Gen.GetSprite(this, GeneratorClass::unscaled, file, position, look.z);
    sprite->scale = scaled(look.scale);
    sprite->opacity = look.opacity;
    sprite->anchor = look.anchor;
    return sprite;
}

Node* GameLayer::addEmitter(std::string_view file, Point position, int z) {
    return addEmitterTo(*this, file, position, z);
}

void GameLayer::addBurst(std::string_view file, Point position, int z) {
    // The emitter removes itself, so no pointer to it is handed out.
    addEmitterTo(*this, file, position, z)->removeWhenFinished();
}

void GameLayer::fitToScreen(Size screen) {
    ToolPosI5 = BtnPosI5 = iPhone5 ? 120 : 0;
    // The design size of 768 by 1024 is higher than wide, so it gets {1, 0.8}. Only that height
    // squeeze is picked up by GetBannerHeight().
    if (iPhone5) scale = screen.width > screen.height ? Scale{0.8f, 1} : Scale{1, 0.8f};

    GameApp::GetBannerHeight(this);
    Sprite* const bannerWatcher = Gen.GetSprite(this);
    // The empty sprite only carries this repeating check, which is needed because the banner may
    // get its height after the layer is built.
    bannerWatcher->run(forever(sequence(wait(0.1s), call([this] { GameApp::GetBannerHeight(this); }))));
    tag = 100;
}

float topBarY() {
    return static_cast<float>(880 + BtnPosI5);
}

Action bounce(Duration half, Scale pressed, Scale rest) {
    return sequence(scaleTo(half, pressed), scaleTo(half, rest));
}

Action pressIn() {
    // SCALE_RATIO is read when the action is made. It must be set by then, or the button shrinks
    // to its starting value of 0.
    return bounce(0.1s, SCALE_RATIO * 0.9f, SCALE_RATIO);
}

void openMoreGames(const std::string& event) {
    // Goes straight to audio(), so the click is heard even with the sound switch off.
    audio().playEffect(kClick);
    AdBridge::firebase_event(event);
    AdBridge::Show_MoreGames();
}

}  // namespace game
