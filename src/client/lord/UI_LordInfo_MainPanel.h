#pragma once

#include "platform/base/Task.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui
class Lord_Head;
class UI_LordInfo_Detail;
class UI_LordInfo_SettingNameWindow;

/// The profile's first panel: portrait, name, guild, power and kills of the player shown; for the own profile also
/// the action points and the buttons that edit the portrait and the name. Its list leads to the statistics, and
/// to the rankings and the guild, or to the other player's guild and a mail to them.
class UI_LordInfo_MainPanel : public engine::Component {
public:
    void SetUp();
    void SetPlayerData(int64_t id);
    /// Shows the statistics page, asking for the figures the first time.
    void SetDetail();
    /// The figures have come: fills the statistics page while it is the profile's panel, and leaves the panels as they
    /// are. One left meanwhile is filled as it opens again.
    void FillDetail();
    void SetTextureHeadByID(int id);
    void SetHeadTexture(const std::string& fileName);
    static std::string GetMyNameWithoutGuild();
    /// The shown player's name split at the square brackets of its tag.
    static std::vector<std::string> FormatPlayerName();
    void RefreshPlayerName();
    void RefreshMy();

    void OnClickClose();
    void OnClickEditImg();
    void OnClickEditName();
    void OnClickCopy();
    void OnClickHint();
    void OnClickAddActPoint();
    void OnClickDetailInfo();
    void OnClickHitParade();
    void OnClickGuildPage();
    void OnClicMail();
    void OnClickOtherGuild();
    /// The own lord's full page, where the lord is chosen and the names are changed with rename cards.
    void OnClickLordLevel();

    int64_t PlayerID = 0;

private:
    void OnFrame() override;
    void Wire(std::string_view path, void (UI_LordInfo_MainPanel::*handler)());
    /// The same, for a button that the page's layout may leave out.
    void WireOptional(std::string_view path, void (UI_LordInfo_MainPanel::*handler)());
    void InitFunctionList(bool my);
    void ShowActionPoints(bool withPattern);
    static std::string GuildNameOf(uint32_t guildId);
    static void QueryOtherGuild(uint32_t guildId);
    /// Another guild is named once the answer to its query is in, for as long as the same player is shown.
    Task ShowGuildNameOnceKnown(int64_t player, uint32_t guildId);
    void OpenActionPointPage();

    Ref<ui::Label> LabelName, LabelGuildName, LabelPower, LabelKill, LabelActPoint;
    Ref<ui::ProgressBar> ProgressBar;
    Ref<Node> InfoBG, RedPoint, HintPanel, BtnNameEdit;
    Ref<UI_LordInfo_Detail> DetailInfoPanel;
    Ref<UI_LordInfo_SettingNameWindow> SettingNameWindow;
    Ref<Lord_Head> LordHead;
};
