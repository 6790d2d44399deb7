/*
 * Loads the battle's background scene beside the current one and picks the music for it. Idx
 * drives both choices, so SetIdxByString has to run before OnCreated to affect the scene; a later
 * change reaches only PlayMusic.
 */
#include "client/battle/BattleSceneCtrl.h"

#include "client/startup/sound/SoundMgr.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(BattleSceneCtrl);

namespace {

constexpr std::string_view kBackgrounds = "Scenes/";

}  // namespace

void BattleSceneCtrl::SetIdxByString(const std::string& stage) {
    constexpr std::pair<std::string_view, int> kScenes[] = {{"Scenes/battle_monster", MONSTER1},
                                                            {"Scenes/battle_monster_02", MONSTER2},
                                                            {"Scenes/battle_monster_03", MONSTER3},
                                                            {"Scenes/battle_monster_04", MONSTER4}};
    // Names must match in full; an unlisted one leaves MONSTER5 in place.
    Idx = MONSTER5;
    for (const auto& [name, index] : kScenes) {
        if (stage == name) Idx = index;
    }
}

void BattleSceneCtrl::PlayMusic() {
    if (!SoundMgr::instance) return;
    SoundMgr::BackgroundMusicPlay(Idx == PVP ? SoundMgr::Pve : Idx == MONSTER1 ? SoundMgr::Monster : SoundMgr::Boss);
}

void BattleSceneCtrl::PlayEndEffect(bool isWin) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(isWin ? SoundMgr::Victory : SoundMgr::Defeat);
}

void BattleSceneCtrl::OnCreated() {
    CurScene = engine::Scene::Active();
    // An Idx outside 0 to MAX - 1 falls back to PVP, so the name lookup gets a listed index.
    const int index = Idx >= 0 && Idx < MAX ? Idx : PVP;
    engine::Scene::Load(std::string(kBackgrounds) + SceneName.at(index), engine::LoadMode::Additive,
                        {this, &BattleSceneCtrl::OnSceneLoaded});
    Instance = this;
}

void BattleSceneCtrl::OnSceneLoaded(Ref<engine::Scene> scene) {
    // Without a loaded scene, the scene that was active before stays active.
    if (scene) engine::Scene::SetActive(scene);
}

void BattleSceneCtrl::OnDestroyed() {
    // A newer controller may have taken Instance over, and it must not be cleared then.
    if (Instance.Get() == this) Instance = nullptr;
}

void BattleSceneCtrl::SetText(std::string_view text) {
    engine::Log::Info("Battle replay: {}", text);
    if (m_Text) m_Text->SetText(text);
}

void BattleSceneCtrl::CloseMask() {
    if (m_PrepareCanvas) m_PrepareCanvas->SetActive(false);
}
