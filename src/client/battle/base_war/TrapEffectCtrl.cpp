/*
 * Switches cameras as the trap animation's cues arrive, and times two effects that return
 * themselves to the effect pool. The three cues go through one helper that works on list
 * positions. Both effects run from OnFrame and stay idle until Init starts them.
 */
#include "client/battle/base_war/TrapEffectCtrl.h"

#include "client/battle/regional/effects/EffectManager.h"
#include "client/ui/widgets/motion/TweenPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(TrapEffectCtrl, {"ShowTrapCamera_1", &TrapEffectCtrl::ShowTrapCamera_1},
                   {"ShowTrapCamera_2", &TrapEffectCtrl::ShowTrapCamera_2},
                   {"ShowMainCamera", &TrapEffectCtrl::ShowMainCamera});
REGISTER_COMPONENT(TrapCtrl);
REGISTER_COMPONENT(TrapMissileCtrl);

void TrapEffectCtrl::PlayEffect() {
    if (animator) animator->Play(kTrapState, 0);
}

// The camera and tween lists are bounded separately: with two cameras and one tween player, index
// 1 still switches its camera but plays nothing.
void TrapEffectCtrl::ShowCamera(int index, bool show, bool play) {
    if (index < 0 || index >= static_cast<int>(trapCameraObjs.size())) return;
    if (const Ref<Node>& camera = trapCameraObjs[static_cast<std::size_t>(index)]) camera->SetActive(show);
    if (play && index < static_cast<int>(tweenPlayers.size())) {
        if (const Ref<TweenPlayer>& player = tweenPlayers[static_cast<std::size_t>(index)]) player->Play();
    }
}

void TrapEffectCtrl::ShowTrapCamera_1() {
    ShowCamera(0, true, true);
    ShowCamera(1, false, false);
    if (mainCamera) mainCamera->GetNode()->SetActive(false);
}

void TrapEffectCtrl::ShowTrapCamera_2() {
    ShowCamera(0, false, false);
    ShowCamera(1, true, true);
    if (mainCamera) mainCamera->GetNode()->SetActive(false);
    // Comes after the switch, so the listener finds the second trap camera already chosen.
    if (OnTrapFirstPhaseComplete_) OnTrapFirstPhaseComplete_();
}

void TrapEffectCtrl::ShowMainCamera() {
    ShowCamera(0, false, false);
    ShowCamera(1, false, false);
    if (mainCamera) mainCamera->GetNode()->SetActive(true);
    if (OnTrapAllPhaseComplete_) OnTrapAllPhaseComplete_();
}

void TrapCtrl::SetUp() {
    uiTweener_ = GetNode()->GetComponents<ui::Tweener>();
}

// Replays only the tweeners that SetUp gathered, so SetUp has to run first.
void TrapCtrl::Init(Vec3 startPos) {
    currentTime_ = 0;
    isPlay_ = true;
    GetNode()->SetPosition(startPos);
    for (const Ref<ui::Tweener>& tweener : uiTweener_) {
        if (tweener) tweener->Replay(true);
    }
}

void TrapCtrl::OnFrame() {
    if (!isPlay_) return;
    // The time is tested before this frame is added: with a duration of 1 and frames of 0.4 s the
    // tests see 0, 0.4, 0.8 and 1.2, and the fourth frame ends it.
    if (currentTime_ >= duration) {
        isPlay_ = false;
        if (OnComplect_) OnComplect_();
        EffectManager::Instance()->Despawn(GetNode());
    }
    currentTime_ += engine::Time::Delta();
}

void TrapMissileCtrl::Init(Vec3 startPos, std::vector<eTrapType> trapTypes) {
    currentTime_ = 0;
    isPlay_ = true;
    // A reused missile still carries this flag from its last run, which would suppress the new
    // hits.
    isPlayHit_ = false;
    GetNode()->SetPosition(startPos);
    trapTypes_ = std::move(trapTypes);
}

void TrapMissileCtrl::OnFrame() {
    if (!isPlay_) return;
    // Tested before the end, so a delay equal to the duration still gives its hits in the last
    // frame.
    if (!isPlayHit_ && currentTime_ >= hitDelay) {
        isPlayHit_ = true;
        for (const eTrapType type : trapTypes_) {
            // The enum value is the position in the name list, so CRUISER (2) takes the third
            // name.
            const auto index = static_cast<std::size_t>(type);
            SpawnHit_(index < hitPrefabNames.size() ? hitPrefabNames[index] : std::string());
        }
    }
    if (currentTime_ >= duration) {
        isPlay_ = false;
        EffectManager::Instance()->Despawn(GetNode());
    }
    currentTime_ += engine::Time::Delta();
}
