#pragma once

#include <map>
#include <vector>

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class GuildFlag;
class Lord_Head;
class NormalScrollView;
class UniversalButton;
namespace ui {
class Label;
class Button;
class TextInput;
}  // namespace ui

/// One guild of the list: emblem, tag and name, power, members, language, recruitment and a pending application.
class NewGuildInfoItem : public engine::Component {
public:
    static constexpr std::string_view GUILD_ICON_PATH = "UI/Guild/GuildIcon";

    void RegisterOnClickItem(Action<const GuildInfo&> listener) { m_OnClickItem = std::move(listener); }
    void SetUp();
    void SetGuildInfo(const GuildInfo& guildInfo);
    const GuildInfo& GetGuildInfo() const { return m_GuildInfo; }
    void IsSelected(bool selected);
    void OnClickItem();

private:
    Ref<GuildFlag> m_GuildFlag;
    Ref<ui::Label> m_GuildNameLabel, m_PowerLabel, m_MembersLabel, m_LanguageLabel, m_RecruitLabel;
    Ref<Node> m_AppliedIcon, m_SelectedEffect;
    GuildInfo m_GuildInfo;
    Action<const GuildInfo&> m_OnClickItem;
};

/// Where a player without a guild finds one and joins it, applies or withdraws, and where a member looks other
/// guilds up. A search sent closes the search button for a second, however soon the answer comes.
class UIGuildList : public engine::Component {
public:
    static constexpr std::string_view GUILD_LIST_INFO_ITEM_PATH = "UI/Guild/GuildInfoItem";
    static constexpr std::string_view GUILD_LIST_ANNOUNCEMENT_ITEM_PATH = "UI/Guild/GuildListAnnouncementItem";
    /// Past this many, the answer's guilds after the first few are mixed.
    static constexpr int kKeptInOrder = 6;

    /// 0 for a player looking for a guild; else the title's text.
    void SetUp(int OtherTitleID);
    void CheckSearchBarInputField();
    void CheckSearchIsOver();
    void SearchGuildList();
    void OnClickSearchBtn();
    /// None when nothing was found.
    void OnRecvSearchGuildInfos(const Maybe<std::vector<int>>& guildIDs);
    void OnClickGuildListInfoItem(const GuildInfo& guildInfo);
    void UpdateGuildListInfoItems();
    void UpdateControlBtnState();
    void OnClickControlBtn();
    void OnClickCheckBtn();
    /// The chosen guild's own pages, its members among them.
    void OnClickGuildPagesBtn();
    void OnRecvQueryGuildInfo(const GuildInfo& guildInfo);
    void OnRecvJoinGuild();
    void OnClickMailBtn();
    void OnClickTranslate(Ref<Node> tapped);
    void OnRecvGuildDeclaration(uint32_t guildID, bool bInner, const std::string& pDeclaration);
    void SetLordHead(int64_t playerID, int lordID);
    void OnRecvGuildInfo(int guild_id, int bCreateGuild);
    void OnClickBackBtn();
    void OnClickCloseBtn();

    /// The guilds in the order that the list shows them.
    std::vector<GuildInfo> ShownGuilds() const;
    const GuildInfo& Selected() const { return m_CurrGuildInfo; }

private:
    void OnFrame() override;
    void OnDestroyed() override;
    void ShowResults(bool shown);
    void GiveUpSlots();
    void OnTapAt(std::string_view path, Action<> action);

    Ref<ui::TextInput> m_SearchBarInput;
    /// Off while a search's pace runs, which takes no other search.
    Ref<ui::Button> m_SearchBtn;
    Ref<ui::Label> m_NoticeLabel;
    Ref<NormalScrollView> m_GuildInfoScrollView;
    Ref<Node> m_ContentObj;
    Ref<Lord_Head> m_LordHead;
    Ref<ui::Label> m_LeaderNameLabel;
    Ref<Node> m_TranslateObj;
    Ref<ui::Label> m_AnnouncementItemLabel;
    Ref<NormalScrollView> m_AnnouncementScrollView;
    Ref<UniversalButton> m_ControlBtn;
    Ref<Node> m_GuildListInfoItemPrefab;
    std::vector<Ref<NewGuildInfoItem>> m_GuildListInfoItemMap;
    GuildInfo m_CurrGuildInfo;
    bool m_IsWaitGuildList = false;
    /// The guild whose record the last tap on the button asked for; the answers to others' asks, as the lord page's or
    /// the map's, are not the list's to act on.
    uint32_t m_AskedGuild = 0;
    bool m_IsSearchOver = false;
    float m_DelayTime = 1.0F;
    float m_CurrentTime = 0;
};
