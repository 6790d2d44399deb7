#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

class UIStellarWarCtrl;
class UIStellarWarHPCtrl;

namespace engine {
class Camera;
class Scene;
}  // namespace engine

/// The battle scene's side of the stellar-war HUD: it loads "UI/Scenes/StellarWar" over the scene and passes the
/// war's figures on. Until the HUD is there every call is dropped, and a label request answers none.
class StellarWarUICtrl : public engine::Component {
public:
    static constexpr const char* kHudScene = "UI/Scenes/StellarWar";

    bool IsLoadDone() const { return m_IsLoadDone; }
    void SetMainSceneCam(const Ref<engine::Camera>& camera);
    void SetPlanetInfo(const std::string& planetName, int round, int wave);
    void SetLastTime(int lastTime);
    void SetTotalPower(bool isAtk, int power);
    void SetCurrPower(bool isAtk, int power);
    void SetTypeCount(bool isAtk, int count, int type);
    void SetTypeTotalPower(bool isAtk, int power, int type);
    void SetTypeCurrPower(bool isAtk, int power, int type);
    void ShowWave();
    void SwitchEnd(bool atkWon);
    Ref<UIStellarWarHPCtrl> GenerateHP(const Ref<Node>& target, int state);
    void RemoveHP(const Ref<Node>& target);
    Ref<UIStellarWarCtrl> Hud() const { return m_UICtrl; }

    /// Leaves the replay for the home base when it was entered from there, else for the galaxy map.
    void BackHome();
    /// The main scene that the replay was entered from, whose scene the replay's own then replaced.
    void ReturnTo(int scene);
    /// Shows the main panel again; the battle does not run again.
    void Replay();

    bool m_IsLoadDone = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task LoadHud();

    bool m_EnteredFromHome = true;
    Ref<Node> Obj_UIRoot;
    /// The HUD that the back key leaves by.
    static inline Ref<Node> s_BackKeyHud;
    Ref<UIStellarWarCtrl> m_UICtrl;
    Ref<engine::Scene> m_CurrScene;
    TaskHandle m_Loading;
};
