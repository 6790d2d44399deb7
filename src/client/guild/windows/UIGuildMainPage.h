#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class GuildFlag;
class NormalScrollView;
class UI_TitleController;
namespace ui {
class Label;
}

/// The first tab of the guild's main window: the guild's figures and announcement, five red points, and the buttons
/// of the guild's features.
class UIGuildMainPage : public engine::Component {
public:
    static constexpr std::string_view GUILD_MAIN_ANNOUNCEMENT_ITEM_PATH = "UI/Guild/GuildMainAnnouncementItem";

    void SetUp(Ref<UI_TitleController> titleCtrl);
    /// Reads the guild's record again and fills the page.
    void ShowPage();
    void HidePage();

    void RefreshRedPoint();
    /// Fills the guild's figures and announcement from its record, which a feature page may have changed: the gifts
    /// claimed there raise the gift level.
    void FillGuildInfo();
    void RefreshWarRedPoint();
    void RefreshTerritoryRedPoint();
    void RefreshHelpRedPoint();
    void RefreshTechRedPoint();
    void RefreshGiftRedPoint();

    void OnClickWarBtn();
    void OnClickStarRingBtn();
    void OnClickTerritoryBtn();
    void OnClickHelpBtn();
    void OnClickWarehouseBtn();
    void OnClickTechnologyBtn();
    void OnClickGiftBtn();
    void OnClickShopBtn();
    void OnClickMailBtn();
    void QueryTerritoryDataCompleteCallback();
    void OnClickTranslate(Ref<Node> tapped);
    /// Only the player's own change, and only while the mail confirmation is switched on, touches the mail button.
    void OnRecvGuildJobModify(int64_t playerId, int64_t value);

    const GuildInfo& ShownGuild() const { return m_SelfGuildInfo; }

private:
    void OnDestroyed() override;
    void ShowMailButtonByAuthority();
    /// The main window's root, to hide behind a feature scene.
    Ref<Node> MainRoot() const;
    int DepthAbove() const;
    void ShowBadge(const Ref<Node>& badge, int redPointType);

    Ref<UI_TitleController> m_TitleCtrl;
    Ref<GuildFlag> m_GuildFlag;
    Ref<ui::Label> m_GuildShortNameLabel, m_GuildNameLabel, m_PowerLabel, m_LeaderLabel, m_TerritoryLabel, m_GiftLabel,
        m_MemberLabel;
    Ref<ui::Label> m_AnnouncementItemLabel;
    Ref<Node> m_TranslateObj, m_MailBtnObj;
    Ref<NormalScrollView> m_AnnouncementScrollView;
    Ref<Node> m_WarRedPoint, m_TerritoryRedPoint, m_HelpRedPoint, m_TechRedPoint, m_GiftRedPoint;
    GuildInfo m_SelfGuildInfo;
};
