/*
 * Binds the widgets of one captain's cell and fills them from the captain tables. Init has to run
 * first, because the setters use the bound widgets mostly without checking them. The owner then
 * stores a status and calls SetByCaptainInstance, which looks up the rows, writes texts and
 * sprites and applies the look of the stored status. The id kept on that pass is what a tap later
 * hands to the registered callback. The countdown strip and the new marker are driven from outside
 * by their own calls.
 */
#include "client/captains/legacy_window/Hero_Module.h"

#include <algorithm>
#include <cmath>

#include "client/captains/legacy_window/UI_Hero_Manage_Page.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/layout/AtlasManager.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(Hero_Module);

namespace {

constexpr TextId kInProgress{900350};
// The text table gives the usual id of this format to the speed-up pop-up's VIP notice.
constexpr TextId kTopRankMedals{902969};
constexpr std::string_view kMedalAtlas = "Icon_herobadge";

// A string that does not parse as a colour gives white, which leaves a sprite or label untinted.
Color Html(std::string_view html) {
    return Color::Parse(html).value_or(Color::White());
}

}  // namespace

void Hero_Module::Init() {
    ObjInit();
    BtnInit();
}

void Hero_Module::ObjInit() {
    FindOnce(Name, GetNode(), "Name");
    FindOnce(Level, GetNode(), "Level");
    FindOnce(Status, GetNode(), "Status");
    FindOnce(status_icon, GetNode(), "Status_icon");
    FindOnce(Captain_Img, GetNode(), "Hero_Img");
    // Without a button assigned beforehand the whole cell takes the tap.
    if (!Btn_Captain) Btn_Captain = GetNode();
    FindOnce(Rank, GetNode(), "Rank");
    FindOnce(Rank_Icon, GetNode(), "Rank/Img");
    FindOnce(Upgrade_Img, GetNode(), "Rank/Upgrade");
    FindOnce(Locking, GetNode(), "Lock");
    FindOnce(Developing, GetNode(), "Developing");
    FindOnce(Dev_Time, GetNode(), "Developing/Time");
    FindOnce(Dev_Progress, GetNode(), "Developing/Developing_progress");
    FindOnce(Dev_Marquee, GetNode(), "Developing/marquee");
    FindOnce(New, GetNode(), "New");
    SetTextIfPresent(Dev_Marquee, Format::GetTextData(kInProgress));
    // The marker starts hidden, so a later SetNewIcon(true) counts as a change and replays its
    // tweens.
    ShowIfPresent(New, false);
}

void Hero_Module::BtnInit() {
    ui::Listen(Btn_Captain).click = {this, &Hero_Module::OnClick};
}

void Hero_Module::OnClick() {
    if (!CaptainClick) return;
    Taps::PlayConfirm();
    CaptainClick(CaptainInsID);
}

// The status must be stored before this call, since the layout step reads _status and not the
// captain. Missing rows are tolerated: without a data row, rank and level count as 0, and without
// a type row the name, portrait and medal icon keep what they showed before.
void Hero_Module::SetByCaptainInstance(const CaptainInstance& captain) {
    const Maybe<CaptainData> data = SysPluginData::GetCaptainData(captain.m_DataID);
    const Maybe<CaptainTypeData> type =
        data ? SysPluginData::GetCaptainTypeData(data->m_CaptainType) : Maybe<CaptainTypeData>{};
    const int rank = data ? data->m_Rank : 0;
    // A rank without a row, such as the 0 of a captain without data, borrows the icon of rank 1.
    Maybe<CaptainRankData> rankRow = SysPluginCaptain::GetRankData(rank);
    if (!rankRow) rankRow = SysPluginCaptain::GetRankData(1);
    CaptainInsID = captain.m_DataID;
    if (type) {
        SetCaptainName(SysPlugin::Sys_GetTextData(TextId{type->m_NameID}));
        SetCaptainImg(type->m_Portrait);
    }
    SetCaptainRankImg(rankRow ? std::string(rankRow->m_IconName) : "");
    // The level is written before the layout, because a locked cell blanks that text again in
    // CloseAllUI.
    SetLevel(data ? data->m_Lv : 0);
    SetLayoutByStatus();
    // Fills the medal counts that the next call prints, so it has to come first.
    SysPluginCaptain::GetGaptainRankUpInfo(captain.m_DataID, _MedalID, _CurrMedal, _NextMedal, _CDsecond);
    SetMedal(rank, _CurrMedal, _NextMedal);
    if (type) SetMedalIcon(*type);
}

void Hero_Module::SetCaptainName(std::string_view name) {
    Name->SetText(name);
}

void Hero_Module::SetCaptainImg(std::string_view sprite) {
    Captain_Img->SetSprite(sprite);
}

void Hero_Module::SetCaptainRankImg(std::string_view sprite) {
    Rank_Icon->SetSprite(sprite);
}

void Hero_Module::SetLevel(int level) {
    Level->SetText(Format::Text(LevelMarks::kLevelMark, level));
}

// The medal sprite has the same name as the portrait; only the atlas differs, so the atlas is set
// along with it.
void Hero_Module::SetMedalIcon(const CaptainTypeData& type) {
    status_icon->SetAtlas(AtlasManager::Instance().GetAtlas(std::string(kMedalAtlas)));
    status_icon->SetSprite(type.m_Portrait);
}

// Below the top rank the text shows held and needed medals, as in 3/10; at the top rank there is
// no next step, and only the held count is passed on.
void Hero_Module::SetMedal(int rank, int now, int max) {
    if (rank < SysPluginCaptain::GetMaxRank()) {
        Status->SetText(Format::Fill("{0}/{1}", Format::ValueFormat(now), Format::ValueFormat(max)));
    } else {
        Status->SetText(Format::Text(kTopRankMedals, Format::ValueFormat(now)));
    }
}

void Hero_Module::SetMedalColorByHtml(std::string_view html) {
    Status->SetColor(Html(html));
    status_icon->SetColor(Html(html));
}

void Hero_Module::SetCaptainIconColorByHtml(std::string_view html) {
    Captain_Img->SetColor(Html(html));
}

void Hero_Module::OpenAllUI() {
    Level->GetNode()->SetLocalPosition({-124, 69, 0});
    Level->SetActive(true);
    Rank->SetActive(true);
    Upgrade_Img->SetActive(false);
    Locking->SetActive(false);
    Developing->SetActive(false);
}

void Hero_Module::CloseAllUI() {
    Level->GetNode()->SetLocalPosition({-135, 69, 0});
    Level->SetText("");
    Level->SetActive(false);
    Rank->SetActive(false);
    Upgrade_Img->SetActive(false);
    Locking->SetActive(false);
    Developing->SetActive(false);
}

// The open or closed base layout comes first because both switch off the upgrade, countdown and
// lock overlays; the status then turns on its own one. Put the other way round, the base would
// hide it again. Unlock, New and Normal add nothing to the open layout.
void Hero_Module::SetLayoutByStatus() {
    const bool locked = _status == Hero_status::Locked;
    locked ? CloseAllUI() : OpenAllUI();
    SetMedalColorByHtml(_status == Hero_status::Upgrade ? UI_Hero_Manage_Page::upgrade_col
                                                        : UI_Hero_Manage_Page::white_col);
    SetCaptainIconColorByHtml(locked ? UI_Hero_Manage_Page::icon_lock_col : UI_Hero_Manage_Page::white_col);
    if (_status == Hero_status::Upgrade) Upgrade_Img->SetActive(true);
    if (_status == Hero_status::RankUp) Developing->SetActive(true);
    if (locked) Locking->SetActive(true);
}

void Hero_Module::SetNewIcon(bool shown) {
    if (!New || New->IsActive() == shown) return;
    New->SetActive(shown);
    if (!shown) return;
    for (const Ref<ui::Tweener>& tween : New->GetComponents<ui::Tweener>()) tween->Replay();
}

void Hero_Module::SetProgressBar(float rest, float max) {
    Developing->SetActive(true);
    Dev_Time->SetActive(true);
    // Rounds up and takes one off, never going below zero: 59.2 left gives 60 - 1 = 59, and 0.5
    // left gives 0.
    const int seconds = std::max(static_cast<int>(std::ceil(rest)) - 1, 0);
    Dev_Time->SetText(Format::SecondsFormat_WithString(seconds));
    // With 30 left of 120 the strip is (120 - 30) / 120 = 0.75 full. A maximum of zero or less
    // leaves it empty instead of dividing by it.
    Dev_Progress->SetFillAmount(max > 0 ? (max - rest) / max : 0);
}

// The fill is emptied as well as hidden, since SetLayoutByStatus can show the strip again without
// setting its fill.
void Hero_Module::CloseProgressBar() {
    Dev_Progress->SetFillAmount(0);
    Developing->SetActive(false);
}
