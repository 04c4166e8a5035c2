#include "level/views/TeleporterViews.h"

#include "engine/scene/Describe.h"
#include "level/movement/Character.h"
#include "level/rules/Teleporters.h"
#include "presentation/audio/AudioManager.h"

namespace {

constexpr float SECONDS_IN_TRANSIT = 0.25f;

}  // namespace

REGISTER_COMPONENT(CellPropertyDisplayTwoWayTeleporter);
REGISTER_COMPONENT(CellPropertyDisplayOneWayTeleporter);
REGISTER_COMPONENT(CellPropertyDisplayOneWayTeleporterExit);

void TeleporterView::Teleport(Character& charac, TeleporterRule& targetTp) {
    IsTwoWay() ? charac.TeleportDissapear() : charac.TeleportOneWayDissapear();
    PlayState("TeleportDissapear");
    AudioManager::PlaySound(IsTwoWay() ? "TwoWayTeleporterSendCharacter" : "OneWayTeleporterSendCharacter",
                            &GetObject(), 1);
    StartRoutine(TeleportCoroutine(&charac, &targetTp));
}

Routine TeleporterView::TeleportCoroutine(Ref<Character> charac, Ref<TeleporterRule> target) {
    co_await Seconds(SECONDS_IN_TRANSIT);
    if (charac && target)
        target->ReceiveTeleportedCharacter(*charac);
}

void TeleporterView::ReceiveTeleportedCharacter(Character& charac) {
    IsTwoWay() ? charac.TeleportAppear() : charac.TeleportOneWayAppear();
    PlayState("TeleportAppear");
}
