#pragma once

#include <string_view>

#include "client/galaxy/events/HunterEnums.h"
#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class UniversalButton;
struct FreeGoInfo;
namespace ui {
class Label;
class Table;
}  // namespace ui

/// The hunter window's main page: the title, a time-left line counting down by the second, the rank and intro buttons
/// and the match button, which hands the formation window a camp order whose hunter page signs the troop up.
///
/// The counter starts at an hour when the page is made; the core tells no schedule of the event.
class UIHunterInfoMainPage : public engine::Component {
public:
    using HunterInfoPage = HunterEnums::HunterInfoPage;
    static constexpr std::string_view UNIVERSAL_BUTTON_PREFAB_PATH = "prefabs/Common/ButtonController/UniversalButton";

    void SetUp();
    void InitMainPage();
    void InitBtns();
    void RefreshTimeLeft();
    void RegisterOnToggleHunterInfoPageCallback(Action<HunterInfoPage> callback) {
        OnToggleHunterInfoPageCallback = std::move(callback);
    }
    void OnClickCloseBtn();
    void OnClickRankBtn();
    void OnClickIntroBtn();
    void OnClickMatchBtn();

    /// Seconds until the hunt starts over, by the server's clock, so that the count runs on while the page is closed.
    int TimeLeft() const { return m_TestTimer; }
    Shared<FreeGoInfo> SelectFreeGoInfo() const { return m_SelectFreeGoInfo; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    Ref<ui::Label> m_TitleLabel, m_TimeLeftLabel, m_RankBtnLabel, m_IntroBtnLabel;
    /// The rank and intro buttons' table.
    Ref<ui::Table> m_FunctionTable;
    Ref<Node> m_RankBtnObj, m_IntroBtnObj, m_CloseBtnObj, m_MatchBtnObj, m_MatchBtnUBObj;
    Ref<UniversalButton> m_MatchBtnUB;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    int m_TestTimer = 3600;
    float m_ReflashUpdateTimer = 0;
    float m_FixedUpdateTime = 1.0f;
    Action<HunterInfoPage> OnToggleHunterInfoPageCallback;
};
