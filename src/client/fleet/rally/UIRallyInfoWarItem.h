#pragma once

#include <string>
#include <string_view>

#include "client/fleet/rally/RallyInfoEnums.h"
#include "client/fleet/rally/RallyInfoTimeCtrl.h"
#include "client/fleet/rally/RallyInfoWarItemInfo.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class Lord_Head;
class UIIconArmy;
struct FreeGoInfo;
struct ReinforceInfo;
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// One line of the rally window: a rally of the guild (its creator on the left, its target on the right) or a rally
/// against a member (the member on the left, the attacker on the right), with the ships gathered, the phase and its
/// time left, and a join or cancel button. While shown it keeps its counts and phase current itself.
///
/// Set up with `SetUp`, then filled with `SetRallyInfoWarItem`; a tap on the line raises the selection callback and
/// then the page callback. A line takes taps only once it has a page to lead to: on the rally's own page it is no
/// button.
class UIRallyInfoWarItem : public engine::Component {
public:
    using Item = Shared<RallyInfoWarItemInfo>;
    using RallyStatus = RallyInfoEnums::RallyStatus;

    static constexpr std::string_view ICON_LORD_PREFAB_PATH = "UI/IconLord/IconLord";
    static constexpr std::string_view ICON_ARMY_PREFAB_PATH = "UI/IconArmy/IconArmy";
    static constexpr std::string_view BTN_PLUS_PREFAB_PATH = "prefabs/Common/BtnPlus";
    static constexpr Color PROGRESS_FG_NORMAL = Color::Bytes(255, 186, 0);
    static constexpr Color PROGRESS_FG_FIGHT = Color::Bytes(222, 32, 32);

    void SetUp();
    void InitRallyTimeCtrl();
    void InitWarItem();
    void SetRallyInfoWarItem(const Item& item);
    const Item& GetCurrRallyInfoWarItemInfo() const { return m_RallyInfoWarItemInfo; }
    RallyStatus GetCurrFullRallyStatus() const { return m_CurrFullRallyStatus; }
    int GetRallyID() const { return m_RallyID; }
    void SetRallyID(const Item& item);
    void SetRallyID(int rallyID) { m_RallyID = rallyID; }

    void ToggleFightArrow(RallyInfoEnums::RallyFightArrow arrow);
    void ShowJoinBtnObj(bool shown);
    void ShowCancelBtnObj(bool shown);

    // Portraits and target icons, made once a side
    void InitLeftIconLord();
    void InitRightIconLord();
    void InitIconLord(Ref<Node> anchor, Ref<Node>& iconObj, Ref<Lord_Head>& head, int64_t playerID);
    void InitLeftIconArmy();
    void InitRightIconArmy();
    void InitIconArmy(Ref<Node> anchor, Ref<UIIconArmy>& army, int objectDataID);
    void DetectIcon();
    void DetectLeftIcon(int64_t playerID);
    void DetectRightIcon(int64_t playerID);
    /// By the kind of the target.
    void DetectRightIcon();
    void SetLeftIcon(int64_t playerID, int lordID);
    void SetRightIcon(int64_t playerID, int lordID);

    void SetLeftName();
    void DetectRightName();
    void SetLeftLocation();
    void SetRightLocation();
    void DetectLeftDistance();
    void DetectRightDistance();
    void DetectShipCount();
    void DetectProgress();
    void SetProgressBar();
    void DetectIsMyRally();
    void DetectIsBeRally();

    /// Finds the team that defends the attacked member; its answer comes to `SetBeRallyReinforceInfo`.
    void SetBeRally(const Item& item);
    void SetBeRallyReinforceInfo(Shared<ReinforceInfo> reinforcement);

    /// Keeps the portrait of whoever a lord-detail answer is about.
    static void OnRespQueryLordDetail();

    /// Asks which team defends the member whom the attack is aimed at. The reinforcement manager has one listener
    /// for the answer, so only the last to ask hears it.
    static void FindDefenders(const GuildAttackByInfo& attack, Action<Shared<ReinforceInfo>> found);
    /// Closes the windows and opens the troop panel on the map with an order to join a defending team.
    static void SendTroopsToDefend(const Shared<FreeGoInfo>& order, const Shared<ReinforceInfo>& team);

    void OnClickWarItemBtn();
    void OnClickJoinBtn();
    /// Asks first: calling a rally off sends home every fleet that has joined it.
    void OnClickCancleBtn();
    void CallOffRally();
    void OnClickLeftLocationBtn();
    void OnClickRightLocationBtn();

    void RegisterOnSetRallyInfoWarItemInfoCallback(Action<Item> callback) {
        OnSetRallyInfoWarItemInfoCallback = std::move(callback);
    }
    /// Makes the line a button that leads to that page.
    void RegisterOnToggleRallyInfoPageCallback(Action<RallyInfoEnums::RallyPage> callback);

    /// Refreshes the live parts; exposed for the benchmark.
    void RefreshLiveParts();

private:
    void OnFrame() override;
    void ShowLocation(const Ref<ui::Label>& label, Point point) const;
    void ShowDistance(const Ref<Node>& distance, const Ref<ui::Label>& label, float value) const;
    void ShowIcon(const Ref<Lord_Head>& head, int64_t playerID);
    bool IsRally() const;
    bool IsBeRally() const;

    Shared<RallyInfoTimeCtrl> m_RallyInfoTimeCtrl;
    Ref<Node> m_IconLordPrefabObj, m_IconArmyPrefabObj, m_BtnPlusPrefabObj;
    Ref<Node> m_WarItemBtn;
    Ref<Node> m_LeftHeadObj, m_LeftIconHeadObj;
    Ref<Lord_Head> m_LeftHead;
    Ref<UIIconArmy> m_LeftArmy;
    Ref<Node> m_LeftLocationBtnObj;
    Ref<ui::Label> m_LeftLocationLabel, m_LeftNameLabel;
    Ref<Node> m_LeftDistanceObj;
    Ref<ui::Label> m_LeftDistanceLabel;
    Ref<Node> m_RightHeadObj, m_RightIconHeadObj;
    Ref<Lord_Head> m_RightHead;
    Ref<UIIconArmy> m_RightArmy;
    Ref<Node> m_RightLocationBtnObj;
    Ref<ui::Label> m_RightLocationLabel, m_RightNameLabel;
    Ref<Node> m_RightDistanceObj;
    Ref<ui::Label> m_RightDistanceLabel;
    Ref<Node> m_RightToLeftArrowObj, m_LeftToRightArrowObj;
    Ref<Node> m_JoinObj;
    Ref<ui::Label> m_JoinLabel;
    Ref<Node> m_JoinBtn, m_BtnPlusObj;
    Ref<Node> m_CancleObj;
    Ref<ui::Label> m_CancleLabel;
    Ref<Node> m_CancleBtn;
    Ref<ui::Label> m_ShipCountLabel;
    Ref<ui::ProgressBar> m_ProgressBar;
    Ref<ui::Sprite> m_ProgressFg;
    Ref<ui::Label> m_ProgressLabel;

    float m_RefreshUpdateTimer = 0;
    float m_FixedUpdateTime = 0.05f;
    int m_RallyID = 0;
    RallyStatus m_CurrFullRallyStatus = RallyStatus::NULL_;
    Item m_RallyInfoWarItemInfo;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    uint32_t m_MaxTime = 0;
    uint32_t m_RemainTime = 0;
    bool m_IsReinforceJoiner = false;
    float m_LeftDistance = 0;
    Vec2 m_LeftFromPos;
    float m_RightDistance = 0;
    Vec2 m_RightToPos;
    /// The places that the two sides' links lead to.
    UserMapInfo m_LeftPlace, m_RightPlace;
    Point m_FromPosPoint;
    Point m_ToPosPoint;
    Vec2 m_MyPos;
    int m_ReinforceID = 0;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    Action<Item> OnSetRallyInfoWarItemInfoCallback;
    Action<RallyInfoEnums::RallyPage> OnToggleRallyInfoPageCallback;
};
