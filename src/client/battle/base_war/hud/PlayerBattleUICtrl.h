#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class PlayerBattlePlayerCtrl;
class UI_PlayerBattle_ReportMgr;

namespace engine {
class Scene;
}

/// The base-war replay's side of its HUD: loads UI scene 1061, finds its manager and passes the replay's news on.
/// Every call does nothing until the HUD has loaded.
class PlayerBattleUICtrl : public engine::Component {
public:
    using TroopMap = std::map<int64_t, Ref<PlayerBattlePlayerCtrl>>;

    void RegisterOnSetUpComplete(Action<> callback) { OnSetUpComplete_ = std::move(callback); }
    void RegisterOnClickExitBtn(Action<> callback) { OnClickExitBtn_ = std::move(callback); }
    void SetUp();
    void InitHomeBase(Ref<Node> homeBase, const std::string& name, float hpPercent);
    void SetHomeHP(float hpPercent);
    /// Attackers on the left, defenders on the right.
    void InitTroops(const TroopMap& leftTroopMap, const TroopMap& rightTroopMap);
    void SetTroop(int64_t id, Ref<PlayerBattlePlayerCtrl> playerCtrl);
    void SetPowerBar(int leftPower, int rightPower);
    /// The end page, naming the winner when one is known.
    void SwitchEnd(Maybe<bool> attackersWon = {});
    Ref<UI_PlayerBattle_ReportMgr> Manager() const { return reportUIMgr_; }

protected:
    void OnFrame() override;

private:
    void OnPlayerBattle_ReportSceneFinish_(Ref<engine::Scene> scene);
    void ClickExitBtn_();

    Ref<UI_PlayerBattle_ReportMgr> reportUIMgr_;
    Action<> OnSetUpComplete_;
    Action<> OnClickExitBtn_;
};
