#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"

namespace ui {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace ui
class BaseWarBattleReportPlayerMail;
class UITitleBgCtrl;

/// One of the twelve bonuses of a side: its name, its value in percent and an arrow against the other side's.
class UIMailBuffDetailItem : public engine::Component {
public:
    enum Arrow { NONE, HIGHER, LOWER };

    void SetUp(std::string_view title, float value, int type);

    Ref<ui::Label> m_title, m_value;
    Ref<ui::Sprite> m_icon;
    FIELDS(m_title, m_value, m_icon);
};

/// One side in the buff comparison: its lord and two captains, borrowed from the battle report's panel while the
/// window is open, their stars and skills, and the twelve bonuses.
class UIMailBuffInfo : public engine::Component {
public:
    static constexpr int MAX_BUFF_COUNT = 12;
    static constexpr std::array<int, MAX_BUFF_COUNT> m_BuffNameIDs{101000001, 101000005, 101000009, 101000002,
                                                                   101000006, 101000010, 101000003, 101000007,
                                                                   101000011, 101000004, 101000008, 101000012};

    void SetUp();
    void SetLordIcon(std::string_view lordName, const Ref<Node>& lordTran, float size);
    void SetMainHeroIcon(int captainId, std::string_view heroName, const Ref<Node>& heroTran, int captainStars);
    void SetSubHeroIcon(int captainId, std::string_view heroName, const Ref<Node>& heroTran, int captainStars);
    void SetStar(int heroIdx, int stars);
    void SetSkills(int heroIndex, int heroId, const std::array<std::string, 6>& skillIconList,
                   const std::array<int, 6>& skillLvList);
    void OnSkillIconClick(const Ref<Node>& go, int heroId, int skillIndex);
    void SetBuffInfo(int buffIdx, int buffValue, int state);
    /// Gives the borrowed icons back.
    void Release();

    Ref<Node> m_LordParent, m_MainHeroParent, m_SubHeroParent;
    Ref<ui::Label> m_LordNameLabel, m_MainHeroNameLabel, m_SubHeroNameLabel;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Grid> m_Grid;
    Ref<Node> m_BuffItemObj;
    FIELDS(m_LordParent, m_MainHeroParent, m_SubHeroParent, m_LordNameLabel, m_MainHeroNameLabel, m_SubHeroNameLabel,
           m_ScrollView, m_Grid, m_BuffItemObj);

    const std::vector<Ref<UIMailBuffDetailItem>>& Rows() const { return m_buffItemPool; }

private:
    void OnFrame() override;
    void SetHeroIcon(const Ref<Node>& parent, const Ref<ui::Label>& label, Ref<Node>& origin, int captainId,
                     std::string_view heroName, const Ref<Node>& heroTran);

    Ref<Node> m_oriLordObjParent;
    Vec3 m_oriLordObjPosition;
    Ref<Node> m_oriMainHeroObjParent, m_oriSubHeroObjParent;
    bool m_bShowSkillHint = false;
    std::vector<Ref<UIMailBuffDetailItem>> m_buffItemPool;
};

/// The bonuses and captains of both sides of a fight side by side, each bonus marked where it is higher or lower than
/// the other side's.
class UIMailBuffWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void SetPlayerBuffInfo(Shared<BaseWarBattleReportPlayerMail> report, const Ref<Node>& panel);
    void SetEnemyBuffInfo(Shared<BaseWarBattleReportPlayerMail> report, const Ref<Node>& panel);
    void SetBuff(const Ref<UIMailBuffInfo>& pane, const BaseWarBattleReportPlayerMail& report, const Ref<Node>& panel);
    void CompareBuff();
    void Show();
    void Close();
    void Clear();

    /// Runs once the window has closed.
    Action<> OnCloseCallback;

    Ref<UITitleBgCtrl> m_TitleCtrl;
    Ref<ui::Label> m_DescLabel;
    Ref<UIMailBuffInfo> m_PlayerBuffInfo, m_EnemyBuffInfo;
    Ref<ui::Panel> m_PlayerBuffScrollViewPanel, m_EnemyBuffScrollViewPanel, m_HeroPanel;
    FIELDS(m_TitleCtrl, m_DescLabel, m_PlayerBuffInfo, m_EnemyBuffInfo, m_PlayerBuffScrollViewPanel,
           m_EnemyBuffScrollViewPanel, m_HeroPanel);

private:
    Shared<BaseWarBattleReportPlayerMail> m_PlayerReport, m_EnemyReport;
};
