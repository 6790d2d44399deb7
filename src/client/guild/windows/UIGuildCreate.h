#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/guild/windows/GuildNameRules.h"
#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class GuildFlag;
class UniversalButton;
class WindowFrame;
struct LangInfo;
namespace ui {
class Label;
class Sprite;
class TextInput;
}  // namespace ui

/// The pop-up in which a guild's name or tag is typed, checked character by character.
class UIGuildCreateInputWindow : public engine::Component {
public:
    enum eMode { GUILD_SHORT_NAME, GUILD_NAME };

    static constexpr int SHORT_NAME_CHARACTER_MINIMUM = 3;
    static constexpr int SHORT_NAME_CHARACTER_LIMIT = 4;
    static constexpr int NAME_CHARACTER_MINIMUM = 5;
    static constexpr int NAME_CHARACTER_LIMIT = 20;

    virtual ~UIGuildCreateInputWindow() = default;
    void SetUp();
    /// Shows it for one of the two texts; a confirmed text goes into `clickLabel`.
    void Pop(eMode mode, Ref<ui::Label> clickLabel);
    void VerifyInput();
    void OnClickCloseBtn();
    virtual void SetButton();
    virtual void OnClickConfirmBtn();

    /// Runs after a confirmed entry.
    Action<> m_OnClickConfirmBtn;

protected:
    int Limit() const { return m_CurrMode == GUILD_NAME ? NAME_CHARACTER_LIMIT : SHORT_NAME_CHARACTER_LIMIT; }
    int Minimum() const { return m_CurrMode == GUILD_NAME ? NAME_CHARACTER_MINIMUM : SHORT_NAME_CHARACTER_MINIMUM; }
    GuildNameRules::Kind Kind() const {
        return m_CurrMode == GUILD_NAME ? GuildNameRules::Kind::GuildName : GuildNameRules::Kind::GuildShortName;
    }
    std::string Text() const;
    TextId Rule() const;

    Ref<WindowFrame> m_WindowFrame;
    Ref<ui::TextInput> m_Input;
    Ref<ui::Label> m_LengthLabel;
    Ref<ui::Sprite> m_VerifyPassIcon, m_VerifyFailedIcon;
    Ref<ui::Label> m_MsgLabel;
    Ref<UniversalButton> m_ConfirmBtn;
    eMode m_CurrMode = GUILD_SHORT_NAME;
    Ref<ui::Label> m_ClickLabel;
    bool m_IsVerified = false;
};

/// Where a player without a guild founds one: emblem, tag, name, announcement, recruitment and language, for the
/// founding price in credits. The modification window reuses it and replaces its virtual steps.
class UIGuildCreate : public engine::Component {
public:
    static constexpr int TERRITORY_COLOR_INDEX = 4;
    static constexpr int SHORT_NAME_CHARACTER_MINIMUM = 3;
    static constexpr int SHORT_NAME_CHARACTER_LIMIT = 4;
    static constexpr int NAME_CHARACTER_MINIMUM = 5;
    static constexpr int NAME_CHARACTER_LIMIT = 20;
    static constexpr int ANNOUNCEMENT_CHARACTER_LIMIT = 500;
    static constexpr int DEFAULT_LANGUAGE_INDEX = 1;

    virtual ~UIGuildCreate() = default;
    /// Shared with the modification window, whose replacements of the steps below then run.
    void SetUp();

    virtual void InitData() {}
    virtual void SetTitle();
    virtual void SetButton();
    virtual void SetInputWindow();
    virtual void OnClickEditIconBtn();
    virtual void OnClickIconWindowConfirmBtn(const std::vector<uint16_t>& iconArray);
    virtual void OnClickShortNameBtn();
    virtual void OnClickNameBtn();
    virtual void CheckCreateBtnStatus();

    static uint16_t GetDefaultLanguageIndex();
    static std::string GetLangTextByIndex(int langIndex);
    void RandomGenerateIcon();
    void OnClickBackBtn();
    void OnClickCloseBtn();
    void OnClickIconWindowCloseBtn() {}
    void OnClickChangeRecruitSettingBtn();
    void OnClickSelectLanguageBtn();
    void OnClickLangWindowCloseBtn();
    void OnClickLangWindowConfirmBtn(const LangInfo& langInfo);
    void OnClickCreateBtn();
    void OnClickDoubleCheckCreateBtn();
    void OnRecvGuildInfo(int guild_id, int bCreateGuild);
    static bool IsResEnough();

    const GuildInfo& Record() const { return m_GuildInfo; }

protected:
    void OnDestroyed() override;
    /// The flag and the territory colour.
    void ShowIcon(const std::vector<uint16_t>& iconArray);
    void ShowRecruitSetting();

    Ref<GuildFlag> m_GuildFlag;
    Ref<ui::Sprite> m_TerritorySprite;
    Ref<ui::Label> m_ShortNameLabel, m_NameLabel;
    Ref<ui::TextInput> m_AnnouncementInput;
    Ref<ui::Label> m_RecruitLabel, m_LanguageLabel;
    Ref<UniversalButton> m_CreateBtnCtrl;
    Ref<UIGuildCreateInputWindow> m_InputWindow;
    GuildInfo m_GuildInfo;
};
