#pragma once

#include <array>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "platform/scene/Component.h"

class UI_AddResEffect;
class UI_AddResEffectCtrl;
class UI_Guild_TerritoryTitle;
class UI_TitleController;
class UniversalButton;
namespace ui {
class Label;
class Table;
}  // namespace ui

/// The guild's territory scene: the earnings of the territory, counted once a second, with the claim and hint buttons,
/// over four folding sections for the bases, resource planets, satellites and resource stars.
class UI_Guild_TerritoryMgr : public engine::Component {
public:
    /// One earning resource as the window shows it.
    class ResoureceData {
    public:
        static constexpr std::string_view OBJ_PATH_1 = "Panel_Main/Top/Resource/Table/Resource_";
        static constexpr std::string_view RESOURCE_PATH = "/Resource";
        static constexpr std::string_view OBJ_PATH_2 = "/Btn/Label";
        static constexpr std::string_view OBJ_PATH_3 = "/Btn/Icon";

        ResoureceData(const Ref<Node>& window, int resourceNumber, int value, int addRate, int valueMax);
        void SetValue(int value);
        void ClearValue() { SetValue(0); }
        /// Up to the maximum.
        void AddValue();
        int Value() const { return m_value; }
        Ref<Node> GetObject() const { return m_IconObj; }

    private:
        Ref<ui::Label> m_label;
        Ref<Node> m_IconObj;
        int m_value = 0;
        int m_addRate = 0;
        int m_valueMax = 0;
    };

    void SetUp();
    /// Runs when the player goes back to the guild's main window.
    Action<> OnClickBackBtn;

    void BackPrevPage_();
    void CloseGuildScene_();
    void ClickTitle();
    void OnClaimButtonClick();
    void OnClickInfo();
    void QueryTerritoryDataCompleteCallback();
    void ClaimData_Callback();
    void RepeatPerSecond();
    const std::vector<ResoureceData>& Resources() const { return m_ResourceDataList; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetData();
    void SetResourceArea();
    bool AnythingToClaim() const;
    /// Collect is lit while the territory has yielded something, grey while all four stand at 0.
    void ShowClaimable();
    void SetBaseData();
    void SetSatelliteData();
    void SetResourcePlanetData();
    void SetResourceStarData();
    void RePosition();
    void ClearDynamicAddedItem();
    std::vector<Ref<UI_Guild_TerritoryTitle>> Titles() const;
    /// Resource types 1 to 4; nothing for another.
    void ShowClaimEffect(int resType);
    Ref<Node> GetGatherCubeEffect(int resType) const;
    Ref<Node> GetGatherTrailEffect(int resType) const;
    Ref<UI_AddResEffect> GetAddResEffect(int resType) const;
    Ref<Node> GetStartPosObj(int resType) const;

    Ref<UI_TitleController> titleCtrl_;
    Ref<UniversalButton> claimButton;
    Ref<ui::Label> resourceLabel;
    Ref<ui::Table> mainTable_;
    std::vector<ResoureceData> m_ResourceDataList;
    std::vector<Ref<Node>> m_DynamicAddedItem;
    bool m_IsRegistCallback = false;
    /// The veil while the territory's figures are awaited; their coming ends no other's wait.
    TimeoutManager::Waits m_Awaited;
    Ref<Node> m_infoBtn;
    Ref<UI_AddResEffectCtrl> m_AddResEffectCtrl;
    std::array<Ref<UI_AddResEffect>, 4> m_AddResEffects;
    std::array<Ref<Node>, 4> fx_res_cube, fx_res_trail;
};
