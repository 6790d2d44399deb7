#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/core_bridge/records/TroopInfo.h"
#include "client/fleet/rally/RallyInfoEnums.h"
#include "client/hud/TroopInfoEnums.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

struct FreeGoInfo;
struct ReinforceInfo;
class UITroopInfoDescriptionRallyTimerItem;
class UniversalButton;
namespace ui {
class Label;
class Table;
}  // namespace ui

/// The pane of a troop entry, shown while the entry is chosen: what state the troop is in and, for the order being
/// prepared, what the march costs and the one button that confirms it. Its `DescriptionType` picks one of four layouts,
/// "Size1" (a message), "Size2" (a text and a button: make a troop, scout, explore), "Size3" (ships, action points or
/// load, and the march button) and "Size4" (a rally's waiting times).
///
/// The troop entry calls SetReinforceInfo, SetTroopInfoPlugin, SetUp and SetDescription, then SetReadyRallyID and
/// SetFreeGoInfo once the order is known. SetUp may run again: buttons and rows are reused and a chosen waiting time
/// survives.
class UITroopInfoDescription : public engine::Component {
public:
    using DescriptionType = TroopInfoEnums::DescriptionType;
    using DescriptionPage = TroopInfoEnums::DescriptionPage;
    using BtnStatus = TroopInfoEnums::DescriptionSize3BtnStatus;
    using PowerHint = TroopInfoEnums::FormatPowerHintType;

    static constexpr int STAR_MAX_COUNT = 6;
    static constexpr int SKILL_MAX_COUNT = 6;
    static constexpr int RALLY_TIMER_MAX_COUNT = 4;
    static constexpr std::string_view BUTTON_PREFAB_PATH = "prefabs/Common/ButtonController/UniversalButton";
    static constexpr std::string_view RALLY_TIMER_PREFAB_PATH = "UI/TroopInfo/TroopInfoDescriptionRallyTimerItem";

    /// The pane set up last; the rally-join answer reads its order.
    static inline Ref<UITroopInfoDescription> m_Instance;

    void SetUp(DescriptionType descriptionType);
    /// Shows the layout of the type and refreshes it.
    void SetDescription();
    void SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo);
    void SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo);
    void SetReadyRallyID(int readyRallyID) { m_ReadyRallyID = readyRallyID; }
    void SetTroopInfoPlugin(const Maybe<TroopInfoPlugin>& troopInfo) { m_TroopInfoPlugin = troopInfo; }
    void SetDescriptionType(DescriptionType descriptionType) { m_CurrDescriptionType = descriptionType; }
    /// Forgets the chosen waiting time.
    void Initialize() { m_IsSelectRallyTimeYet = false; }
    /// The cost of scouting the target selected in the map's menu; 0 when it cannot be worked out.
    static int CalSocutCost();
    static std::string CalSocutCostValue();
    void SetSize3NameLabel(std::string_view name);
    void SetSize3LevelLabel(int level);

    void SetUniversalButtonText(const Ref<Node>& anchor, const Ref<UniversalButton>& button, std::string_view text,
                                ButtonEnum::eStatus status, Action<> onClick);
    void SetUniversalButtonIconText(const Ref<Node>& anchor, const Ref<UniversalButton>& button, std::string_view icon,
                                    std::string_view text, ButtonEnum::eStatus status, Action<> onClick);
    void SetUniversalButtonIconTextTime(const Ref<Node>& anchor, const Ref<UniversalButton>& button,
                                        std::string_view text, std::string_view time, ButtonEnum::eStatus status,
                                        Action<> onClick);
    void SetUniversalButtonIconTextValue(const Ref<Node>& anchor, const Ref<UniversalButton>& button, int resType,
                                         std::string_view text, std::string_view value, ButtonEnum::eStatus status,
                                         Action<> onClick);

    void OnClickSize2NewTroopBtn();
    void OnClickSize2Scout();
    void OnClickSize2ExplorationBtn();
    void OnClickSize3TroopMarchAPBtn();
    void OnClickSize3TroopMarchLoadBtn();
    void OnClickSize4RallyBtn();
    void OnClickSize3InfoBtn();
    void OnClickSize3BackBtn();
    void OnClickSize3APCostQABtn();
    /// The answer of joining a rally: 53 is success.
    static void JoinRallyCallBack(int rallyID, int result);
    static void JoinRally(int rallyID);

    DescriptionType GetDescriptionType() const { return m_CurrDescriptionType; }
    BtnStatus GetSize3BtnStatus() const { return m_CurrDescriptionSize3BtnStatus; }
    RallyTimeType GetCurrRallyTimeType() const { return m_CurrRallyTimeType; }
    PowerHint GetPowerHintType() const { return m_PowerHintType; }
    const Shared<FreeGoInfo>& GetFreeGoInfo() const { return m_SelectFreeGoInfo; }
    const std::vector<Ref<UITroopInfoDescriptionRallyTimerItem>>& GetRallyTimerItems() const {
        return m_RallyTimerItemList;
    }

private:
    struct ButtonPlace {
        Ref<Node> anchor;
        Ref<Node> made;
        Ref<UniversalButton> button;
    };

    void OnFrame() override;
    void InitSize1(std::string_view text);
    void InitSize2(std::string_view text, bool showTimer);
    void InitSize3();
    void InitSize4();
    void MakeButton(ButtonPlace& place, std::string_view anchorPath);
    void HideBuiltRoots();
    void RefreshSize3();
    void DetectSize3Btn();
    void SetSize3Btn();
    void RefreshMarchTime();
    void DetectSize3MarchPowerHint();
    void SetSize3MarchPowerHint();
    void SetDefaultSelectSize4RallyTimerItemCheck();
    void DetectSize4AllRallyItemCheck();
    void CleanSize4AllRallyItemCheck(bool);
    void DetectTargetObjectDataID();
    void PlayMainHeroSound();
    void March();
    static void BackToQueueView();
    static bool HasIdleCaptain();
    int SendableShipCount() const;

    DescriptionType m_CurrDescriptionType = DescriptionType::NULL_;
    DescriptionPage m_CurrDescriptionPage = DescriptionPage::PAGE_1;
    BtnStatus m_CurrDescriptionSize3BtnStatus = BtnStatus::NULL_;
    bool m_IsSelectRallyTimeYet = false;
    std::array<int, RALLY_TIMER_MAX_COUNT> m_RallyTimeTypeIndexArr{562, 563, 564, 565};
    RallyTimeType m_CurrRallyTimeType = RallyTimeType::RallyTimeType1;
    Maybe<TroopInfoPlugin> m_TroopInfoPlugin;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    int troopID = 0;
    int m_ReadyRallyID = 0;
    int m_TargetDataID = 0;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    int m_MyAllShipPower = 0;
    int m_TargetShipPower = 0;
    PowerHint m_PowerHintType = PowerHint::NULL_;
    int m_TroopTime = 0;
    std::string m_TroopTimeText = "00:00:00";
    Maybe<MarchObjectData> m_MarchObjData;

    Ref<Node> m_ButtonPrefab;
    Ref<Node> m_RallyTimerPrefab;
    Ref<Node> m_Size1Root, m_Size2Root, m_Size3Root, m_Size4Root;
    Ref<ui::Label> m_Size1DescriptionLabel;
    Ref<ui::Label> m_Size2DescriptionLabel;
    Ref<ui::Label> m_Size2TimerLabel;
    ButtonPlace m_Size2Button, m_Size3Button, m_Size4Button;
    Ref<Node> m_Size3Page1, m_Size3Page2;
    Ref<Node> m_ShipCountRow, m_APCostRow, m_LoadCountRow, m_MarchHintRow;
    Ref<ui::Label> m_ShipCountLabel, m_APCostLabel, m_LoadCountLabel, m_MarchHintLabel;
    Ref<ui::Label> m_Size3NameLabel, m_Size3LevelLabel, m_TroopDetailLabel;
    std::vector<Ref<Node>> m_StarIcons, m_SkillIcons;
    Ref<ui::Table> m_TimerTable;
    std::vector<Ref<UITroopInfoDescriptionRallyTimerItem>> m_RallyTimerItemList;
};
