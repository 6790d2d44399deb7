/*
 * Fills the rows and column headings of a ranking window and routes taps on a row to a player's
 * profile or a guild's page. A row's SetUp finds its child nodes, copies its entry out of the
 * shared list and draws place, logo, name and points from it. The lookups must come before the
 * drawing, and the copy before the portrait, flag and tap code, which read the stored copy instead
 * of an argument. Whether rows stand for players or guilds, and for one map or many, comes from
 * the window's singletons when the row is set up. Compact rows follow the same path with their own
 * nodes.
 */
#include "client/events/ranking/RankInfo_RankItems.h"

#include <array>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/events/UI_RankInfo_Main.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/guild/emblem/GuildIcon.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/assets/Resources.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(RankInfo_RankItem1);
REGISTER_COMPONENT(RankInfo_RankItem2);
REGISTER_COMPONENT(RankInfo_RankItem3);
REGISTER_COMPONENT(RankInfo_RankItem4);
REGISTER_COMPONENT(RankInfo_TitleItem1);
REGISTER_COMPONENT(RankInfo_TitleItem2);
REGISTER_COMPONENT(RankInfo_TitleItem3);

namespace {

constexpr TextId kWindowTitle{200030001}, kGuildColumn{208000012}, kPlayerColumn{200010002}, kMight{101000025},
    kDestroyed{100006005}, kPvp{901415}, kSecondColumn{900901}, kMapLabel{540};
constexpr Vec2 kPortraitHit{150, 150};

// Splits a packed emblem into its four bytes, lowest byte first: 0x04030201 gives {1, 2, 3, 4}.
// Each part therefore stays within 0 to 255 although it is held in 16 bits.
std::array<uint16_t, 4> EmblemParts(uint32_t packed) {
    return {static_cast<uint16_t>(packed & 0xFF), static_cast<uint16_t>((packed >> 8) & 0xFF),
            static_cast<uint16_t>((packed >> 16) & 0xFF), static_cast<uint16_t>((packed >> 24) & 0xFF)};
}

// Having no guild data and having guild id 0 both come back as 0, so callers must treat 0 as "no
// guild" and not compare it with a row's id unchecked.
uint32_t OwnGuildId() {
    const Maybe<GuildInfo> own = SysPluginGuild::GetSelfGuildData();
    return own ? own->guild_id : 0;
}

// Without a ranking area the rows count as player rows.
int AreaTarget() {
    return UI_RankInfo_RankArea::Instance ? UI_RankInfo_RankArea::Instance->rankTargetType : PERSONAL;
}

// Without a controller the single-map kind applies, which puts the name on the one-line name
// label.
int ServerType() {
    return RankInfoCtrl::Instance ? RankInfoCtrl::Instance->rankServerType : static_cast<int>(RankServerType::SINGLE);
}

// Row ids have 64 bits and guild ids 32, so only the low half is compared. The test for 0 comes
// first because a player without a guild also has own id 0 and would otherwise match a row without
// an id.
bool IsOwnGuild(uint64_t rowId) {
    const auto rowGuild = static_cast<uint32_t>(rowId & 0xFFFFFFFFu);
    return rowGuild != 0 && rowGuild == OwnGuildId();
}

/// A guild emblem's tap: the own guild's page opens; another guild's closes the windows only after a queried lord's
/// details, and opens nothing.
void OpenGuildOf(uint64_t rowId, bool closeFirst) {
    Taps::PlayConfirm();
    // For a guild other than the own one, nothing is closed unless a lord with a nonzero UserId
    // was queried before. The own guild skips this condition.
    if (!IsOwnGuild(rowId) && LordInfoMgr::Instance().QueriedLord().UserId == 0) return;
    RankInfo_RankItemBase::CloseGuildMemberManageWindow_();
    const auto rowGuild = static_cast<uint32_t>(rowId & 0xFFFFFFFFu);
    const uint32_t own = OwnGuildId();
    // The test own == 0 catches a guildless player tapping a row with id 0, where the two ids are
    // equal and would pass for the own guild. The flag closeFirst matters only in this branch:
    // with it the windows close and a nonzero guild goes on to GuildManager, without it the branch
    // does nothing more.
    if (own == 0 || own != rowGuild) {
        if (closeFirst) FlowMgr::instance->CloseAllUI(true);
        if (closeFirst && rowGuild != 0) GuildManager::Instance().OpenGuildOtherMainScene(rowGuild);
        return;
    }
    // The windows close before the guild's page opens, which closing them after would close again.
    FlowMgr::instance->CloseAllUI(true);
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Guild();
}

}  // namespace

// A lord without a row leaves the sprite untouched, visible or not, so a caller that reuses
// sprites hides them first, as the compact row does.
void ShowLordSquareIcon(const Ref<ui::Sprite>& sprite, int lordId, bool builtInOnly) {
    const Maybe<LordData> lord = SysPluginLord::GetLordData(lordId);
    if (!sprite || !lord) return;
    const std::string path = "Icons/Player/" + lord->m_SquareIconAtlas;
    if (const Ref<ui::Atlas> atlas = builtInOnly ? engine::LoadBuiltIn<ui::Atlas>(path)
                                                 : ResourcesLoader::Instance()->GetAssetObject<ui::Atlas>(path)) {
        sprite->SetAtlas(atlas);
    }
    // The name is set and the sprite shown even when the atlas did not load; the sprite then keeps
    // the atlas it had.
    sprite->SetSprite(lord->m_SquareIcon);
    sprite->SetActive(true);
}

// A full row

void RankInfo_RankItemBase::CloseGuildMemberManageWindow_() {
    if (PopWindowManager::instance && PopWindowManager::instance->guildMemberManageWindow &&
        PopWindowManager::instance->guildMemberManageWindow->GetNode()->IsActive()) {
        PopWindowManager::instance->guildMemberManageWindow->OnClose();
    }
}

std::string RankInfo_RankItemBase::GetGuildName(std::string_view shortGuildName) {
    return shortGuildName.empty() ? std::string() : "[" + std::string(shortGuildName) + "]";
}

// Rank 2 gives "icon_ranking02". The empty result for other ranks is the signal by which both
// kinds of SetRanking draw a number instead.
std::string RankInfo_RankItemBase::MedalOf(int rank) {
    return rank >= 1 && rank <= 3 ? "icon_ranking0" + std::to_string(rank) : std::string();
}

// A type other than the two kinds, or a guild ranking seen by a player without a guild, gives 0,
// which SetUpSelectedBg takes as no match.
uint64_t RankInfo_RankItemBase::OwnId(int type) {
    if (type == GUILD) return OwnGuildId();
    if (type == PERSONAL) return static_cast<uint64_t>(SysPluginPlayer::GetUserID());
    return 0;
}

void RankInfo_RankItemBase::InitRanking() {
    // The same node is held twice, as a node to show or hide and as a sprite whose picture changes
    // with the medal.
    FindOnce(rankingLogoObj_, GetNode(), "Ranking/RankingLogo");
    FindOnce(rankingLogoSprite_, GetNode(), "Ranking/RankingLogo");
    FindOnce(rankingDefObj_, GetNode(), "Ranking/RankingDefine");
    FindOnce(rankingDefNumLabel_, GetNode(), "Ranking/RankingDefine/Label");
}

void RankInfo_RankItemBase::InitPlayerOrGuildLogo() {
    FindOnce(iconLordRoot_, GetNode(), "IconLordRoot");
    // Hidden only when it is first found. Later calls skip this, so an emblem already on show is
    // not hidden by a repeated lookup.
    if (!guildLogoObj_ && (guildLogoObj_ = Find("GuildFlagRoot"))) guildLogoObj_->SetActive(false);
    // A row shows a guild by a flag or by an icon.
    if (!guildFlag_ && (guildFlag_ = engine::FindOptional<GuildFlag>(GetNode(), "GuildFlagRoot/GuildFlag")))
        guildFlag_->SetUp();
    // Searched below the root found above. A row that has only a flag keeps guildLogo_ empty; its
    // emblem is then shown by SetGuildIcon alone, since SetPlayerOrGuildLogo stops early.
    if (!guildLogo_ && guildLogoObj_) guildLogo_ = guildLogoObj_->FindInChildren<GuildIcon>(true);
}

void RankInfo_RankItemBase::InitPlayerOrGuildName() {
    FindOnce(galaxyNameLabel_, GetNode(), "GalaxyNameLabel");
    FindOnce(playerNameLabel_, GetNode(), "PlayerNameLabel");
    FindOnce(starNameLabel_, GetNode(), "StarNameLabel");
}

void RankInfo_RankItemBase::InitPoint() {
    FindOnce(pointLabel_, GetNode(), "PointLabel");
}

void RankInfo_RankItemBase::InitGalaxyLabel() {
    FindOnce(galaxyLabel_, GetNode(), "GalaxyLabel");
}

void RankInfo_RankItemBase::InitSelectedBg() {
    FindOnce(selectedBgSprite_, GetNode(), "SelectedBg");
}

// The frame starts hidden and is shown by SetPlayerOrGuildLogo in place of an emblem when the
// player's own row has no guild.
void RankInfo_RankItemBase::InitEmptyFrame() {
    if (!emptyFrameObj_ && (emptyFrameObj_ = Find("EmptyFrame"))) emptyFrameObj_->SetActive(false);
}

// Puts the row in its blank state, with neither medal nor number visible. It looks up nothing
// itself, so the Init methods must have run before it for the labels to be cleared.
void RankInfo_RankItemBase::Initialize() {
    DisableRankingObj();
    SetTextIfPresent(rankingDefNumLabel_, "--");
    if (guildLogo_) guildLogo_->SetUp();
    for (const Ref<ui::Label>& label : {galaxyNameLabel_, playerNameLabel_, starNameLabel_, pointLabel_})
        SetTextIfPresent(label, "");
}

// A missing list or an index out of range leaves the row's former content in place. An entry of
// another type drops the stored data, so a later tap on the portrait or emblem only makes its
// sound.
void RankInfo_RankItemBase::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    if (!infDataMgr || !UI_RankInfo_RankArea::Instance || dataListIndex < 0 ||
        dataListIndex >= std::ssize(infDataMgr->dataList)) {
        return;
    }
    // The pointer form of any_cast gives null for an entry of another type, where the reference
    // form would throw.
    const auto* entry = std::any_cast<RankingData>(&infDataMgr->dataList.at(dataListIndex));
    if (!entry) {
        currRankingData_ = {};
        return;
    }
    // Stored before anything is drawn because SetLordIcon and SetGuildIcon read this member. As a
    // copy it also keeps later taps independent of changes to the list.
    currRankingData_ = *entry;
    const int type = AreaTarget();
    SetUpRankingData(type, ServerType(), *entry, false);
    SetUpSelectedBg(type, *entry);
    // A tap on the row, its name among it, opens what its portrait or emblem opens: a player's profile, or the own
    // guild's page; a row of another guild, and its emblem, open nothing and take no tap.
    const bool opens = type != GUILD || IsOwnGuild(entry->id);
    // A row can be set up again for another entry, so the emblem's handler is either replaced or
    // cleared here; otherwise a handler from an earlier own-guild entry would stay on it.
    if (guildLogo_) {
        ui::Listener& emblem = ui::Listen(guildLogo_->GetNode());
        if (type == GUILD && opens) {
            emblem.click = {this, [this](Ref<Node>) { OnClickGuildLogo_(); }};
        } else {
            emblem.click.Clear();
        }
    }
    if (!opens) {
        RegisterOnClick({});
        return;
    }
    // The kind is captured by value, so a tap acts on the kind the row was drawn for even if the
    // area has switched since. The entry is read from the member when the tap comes.
    RegisterOnClick({this, [this, type](Shared<InfiniteDataManager>, int, Ref<InfiniteItem>) {
                         type == GUILD ? OnClickGuildLogo_() : OnClickPlayerLogo_();
                     }});
}

// The order matters: SetPlayerOrGuildLogo hides both portrait and emblem first, and SetGuildIcon
// and SetLordIcon show theirs afterwards. Those two read the stored entry and not the argument, so
// a caller other than SetUp has to store the same entry through SetCurrentData beforehand.
void RankInfo_RankItemBase::SetUpRankingData(int type, int serverType, const RankingData& data, bool isMyInfo) {
    SetRanking(data.rank);
    SetPlayerOrGuildLogo(type, data, isMyInfo);
    SetPlayerOrGuildNameText(serverType, data.GShortName, data.name);
    SetStarName(data.mapID);
    SetPoint(data.value);
    // With an emblem value of 0 this call is left out, because the zero branch of SetGuildIcon
    // would hide the emblem root that SetPlayerOrGuildLogo may just have shown.
    if (type == GUILD && data.LordIDorGuildIcon != 0) SetGuildIcon();
    if (type == PERSONAL) SetLordIcon();
    // Map 12 passes "12" to the text; map 0 passes an empty argument, so no zero appears as a map
    // number.
    SetGalaxyText(Format::Text(kMapLabel, data.mapID != 0 ? std::to_string(data.mapID) : std::string()));
}

// All four nodes are needed, or the place stays as it was. Rank 2 shows a medal, rank 4 the text
// "4", and 0 or a negative rank "--".
void RankInfo_RankItemBase::SetRanking(int rank) {
    if (!rankingLogoObj_ || !rankingLogoSprite_ || !rankingDefObj_ || !rankingDefNumLabel_) return;
    // Both forms are hidden first because the row's former entry may have used the other one.
    DisableRankingObj();
    if (const std::string medal = MedalOf(rank); !medal.empty()) {
        rankingLogoSprite_->SetSprite(medal);
        rankingLogoObj_->SetActive(true);
        return;
    }
    rankingDefObj_->SetActive(true);
    rankingDefNumLabel_->SetText(rank < 1 ? std::string("--") : std::to_string(rank));
}

void RankInfo_RankItemBase::SetPlayerOrGuildLogo(int type, const RankingData& data, bool isMyInfo) {
    // Hiding comes before the check for missing parts, so a row without a GuildIcon or an empty
    // frame still loses its former logo and starts clean for the setters that follow.
    DisablePlayerOrGuildLogo_();
    if (!iconLordRoot_ || !guildLogo_ || !emptyFrameObj_) return;
    if (type == GUILD) {
        // The own row of a player without a guild has no emblem to draw. The emblem root stays
        // hidden from the step above and the frame takes its place.
        if (isMyInfo && OwnGuildId() == 0) {
            emptyFrameObj_->SetActive(true);
            return;
        }
        guildLogo_->SetUp();
        guildLogo_->SetGuildIconInfo(EmblemParts(data.LordIDorGuildIcon));
        ShowIfPresent(guildLogoObj_, true);
        emptyFrameObj_->SetActive(false);
    } else if (type == PERSONAL) {
        iconLordRoot_->SetActive(true);
    }
}

// Tag "ABC" and name "Rex" give "[ABC]Rex". The single-map kind writes that to one label; any
// other kind hides this label and shows the player and star labels instead. Without the first
// label none of the three changes.
void RankInfo_RankItemBase::SetPlayerOrGuildNameText(int serverType, std::string_view shortGuildName,
                                                     std::string_view text) {
    if (!galaxyNameLabel_) return;
    const bool ownMap = serverType == static_cast<int>(RankServerType::SINGLE);
    galaxyNameLabel_->SetActive(ownMap);
    ShowIfPresent(playerNameLabel_, !ownMap);
    ShowIfPresent(starNameLabel_, !ownMap);
    const std::string name = GetGuildName(shortGuildName) + std::string(text);
    if (ownMap) {
        galaxyNameLabel_->SetText(name);
    } else {
        SetTextIfPresent(playerNameLabel_, name);
    }
}

// This does not look at the server type: the text is filled in even while SetPlayerOrGuildNameText
// keeps the label hidden.
void RankInfo_RankItemBase::SetStarName(int mapId) {
    if (!starNameLabel_ || !SysPlugin::instance || !SysPlugin::instance->Galaxy) return;
    if (const Maybe<MapSettingData> map = SysPlugin::instance->Galaxy->GetMapSettingData(mapId))
        starNameLabel_->SetText(Format::GetTextData(TextId{map->m_NameID}));
}

// Zero points show as an empty label, not as "0".
void RankInfo_RankItemBase::SetPoint(uint32_t value) {
    SetTextIfPresent(pointLabel_, value == 0 ? std::string() : Format::UIntValueFormat(value));
}

void RankInfo_RankItemBase::SetGalaxyText(std::string_view text) {
    SetTextIfPresent(galaxyLabel_, text);
}

void RankInfo_RankItemBase::SetUpSelectedBg(int type, const RankingData& data) {
    if (!selectedBgSprite_) return;
    if (type == GUILD && !SysPluginGuild::GetSelfGuildData()) {
        selectedBgSprite_->SetActive(false);
        return;
    }
    // The test against 0 keeps a row without an id from being highlighted when the player has no
    // own id of this kind. Unlike IsOwnGuild, this compares the whole 64-bit id.
    const uint64_t own = OwnId(type);
    selectedBgSprite_->SetActive(own != 0 && own == data.id);
}

void RankInfo_RankItemBase::SetLordIcon() {
    if (!iconLordRoot_) return;
    iconLordRoot_->SetActive(true);
    if (!currRankingData_) return;
    // The head is created once for the row and then reused, so the picture has to be set again on
    // each call, as the row may now stand for another player.
    if (!lordHead_) lordHead_ = IconLordCreater::Create(currRankingData_->id, iconLordRoot_);
    if (!lordHead_) return;
    lordHead_->SetImgHead(static_cast<int64_t>(currRankingData_->id),
                          static_cast<int>(currRankingData_->LordIDorGuildIcon), false);
    const Ref<ui::HitBox> hit = lordHead_->GetNode()->GetOrAddComponent<ui::HitBox>();
    hit->SetSize(kPortraitHit);
    // The handler holds no id. It reads the stored entry when tapped and so opens the player the
    // row stands for at that time.
    ui::Listen(lordHead_->GetNode()).click = {this, [this](Ref<Node>) { OnClickPlayerLogo_(); }};
}

// Fills the flag kind of emblem. A row without a flag only has its root shown here, since its
// GuildIcon was already given its parts by SetPlayerOrGuildLogo.
void RankInfo_RankItemBase::SetGuildIcon() {
    if (!guildLogoObj_) return;
    if (!currRankingData_ || currRankingData_->LordIDorGuildIcon == 0) {
        guildLogoObj_->SetActive(false);
        return;
    }
    guildLogoObj_->SetActive(true);
    if (!guildFlag_) return;
    const std::array<uint16_t, 4> parts = EmblemParts(currRankingData_->LordIDorGuildIcon);
    // A flag takes the guild's colour as a fifth value after the four emblem bytes: 0x04030201
    // with colour 7 gives {1, 2, 3, 4, 7}.
    const std::array<uint16_t, 5> flag{parts[0], parts[1], parts[2], parts[3], currRankingData_->GuildColor};
    guildFlag_->SetGuildIconInfo(flag);
}

void RankInfo_RankItemBase::DisableRankingObj() {
    ShowIfPresent(rankingLogoObj_, false);
    ShowIfPresent(rankingDefObj_, false);
}

void RankInfo_RankItemBase::DisablePlayerOrGuildLogo_() {
    ShowIfPresent(iconLordRoot_, false);
    ShowIfPresent(guildLogoObj_, false);
}

void RankInfo_RankItemBase::OnClickPlayerLogo_() {
    Taps::PlayConfirm();
    if (!currRankingData_ || !FlowMgr::instance) return;
    // The profile scene gets no argument from LoadScene, so the player's id is left in this static
    // member before the load starts.
    LordInfoNewMgr::PlayerID = static_cast<int64_t>(currRankingData_->id);
    FlowMgr::instance->LoadScene(Scene::LordInfo);
    if (UI_RankInfo_Main::Instance) UI_RankInfo_Main::Instance->Hide();
}

void RankInfo_RankItemBase::OnClickGuildLogo_() {
    // The sound is played here only for the early exit. OpenGuildOf plays it itself, so playing it
    // before this test would sound twice.
    if (!currRankingData_) {
        Taps::PlayConfirm();
        return;
    }
    OpenGuildOf(currRankingData_->id, true);
}

// The own row and the list row

void RankInfo_RankItem1::InitObj2() {
    // No map label is looked up for this row; galaxyLabel_ stays empty and the map text set by
    // SetUpRankingData goes nowhere.
    InitRanking();
    InitPlayerOrGuildLogo();
    InitPlayerOrGuildName();
    InitPoint();
    InitSelectedBg();
    InitEmptyFrame();
}

// Arrow and title are hidden only when first found, so later SetUp calls keep what SetArrow and
// SetTitle have shown since. Before this has run, those two methods do nothing.
void RankInfo_RankItem1::InitObj1() {
    InitObj2();
    if (!m_arrowSprite && (m_arrowSprite = Find<ui::Sprite>("Static/Arrow"))) m_arrowSprite->SetActive(false);
    if (!m_titleLabel && (m_titleLabel = Find<ui::Label>("TitleLabel"))) m_titleLabel->SetActive(false);
}

void RankInfo_RankItem1::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    // The lookups go first because the base SetUp draws into these nodes and skips whatever is not
    // found.
    InitObj1();
    RankInfo_RankItemBase::SetUp(std::move(infDataMgr), dataListIndex);
}

void RankInfo_RankItem1::SetArrow(int type) {
    if (!m_arrowSprite) return;
    m_arrowSprite->SetActive(type != 0);
    if (type != 0) m_arrowSprite->SetSprite(type == 1 ? "Icon_ArrowMarkGreen" : "Icon_ArrowMarkRed");
}

void RankInfo_RankItem1::SetTitle(std::string_view title) {
    if (!m_titleLabel) return;
    m_titleLabel->SetText(title);
    m_titleLabel->SetActive(true);
}

void RankInfo_RankItem2::InitObj1() {
    InitRanking();
    InitPlayerOrGuildLogo();
    InitPlayerOrGuildName();
    InitPoint();
    // This lookup is what sets the list row apart from the pinned one: it lets SetGalaxyText reach
    // a label.
    InitGalaxyLabel();
    InitSelectedBg();
    InitEmptyFrame();
}

void RankInfo_RankItem2::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    InitObj1();
    RankInfo_RankItemBase::SetUp(std::move(infDataMgr), dataListIndex);
}

// Compact rows

void RankInfo_RankItem3::InitObj() {
    // Players and guilds share one name label here, and the portrait is a plain sprite instead of
    // a created head. The map label is looked up only for the kind that shows a map.
    FindOnce(rankingLogoObj_, GetNode(), "Ranking/RankingLogo");
    FindOnce(rankingLogoSprite_, GetNode(), "Ranking/RankingLogo");
    FindOnce(rankingDefObj_, GetNode(), "Ranking/RankingDefine");
    FindOnce(rankingDefNumLabel_, GetNode(), "Ranking/RankingDefine/Label");
    FindOnce(playerLogoSprite_, GetNode(), "PlayerLogo");
    FindOnce(guildLogo_, GetNode(), "GuildIcon");
    FindOnce(playerOrGuildNameLabel_, GetNode(), "PlayerOrGuildNameLabel");
    FindOnce(pointLabel_, GetNode(), "PointLabel");
    if (WithMap()) FindOnce(galaxyLabel_, GetNode(), "GalaxyLabel");
}

void RankInfo_RankItem3::Initialize() {
    ShowIfPresent(rankingLogoObj_, false);
    ShowIfPresent(rankingDefObj_, false);
    SetTextIfPresent(rankingDefNumLabel_, "--");
    if (guildLogo_) guildLogo_->SetUp();
    SetTextIfPresent(playerOrGuildNameLabel_, "");
    SetTextIfPresent(pointLabel_, "");
    SetTextIfPresent(galaxyLabel_, "");
}

// Here the bounds are checked before the base SetUp, so a refused call leaves the index kept by
// the base unchanged too; the full row calls its base first.
void RankInfo_RankItem3::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    if (!infDataMgr || !UI_RankInfo_RankArea::Instance || dataListIndex < 0 ||
        dataListIndex >= std::ssize(infDataMgr->dataList)) {
        return;
    }
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    InitObj();
    const auto* entry = std::any_cast<RankingData>(&infDataMgr->dataList.at(dataListIndex));
    if (!entry) {
        currRankingData_ = {};
        return;
    }
    currRankingData_ = *entry;
    SetRanking(entry->rank);
    SetPlayerOrGuildLogo(UI_RankInfo_RankArea::Instance->rankTargetType, entry->LordIDorGuildIcon);
    SetPlayerOrGuildNameText(entry->GShortName, entry->name);
    SetTextIfPresent(pointLabel_, entry->value == 0 ? std::string() : Format::UIntValueFormat(entry->value));
    // The map comes from the ranking area and not from the entry, so rows set up under the same
    // area name the same map.
    if (WithMap()) SetTextIfPresent(galaxyLabel_, Format::Text(kMapLabel, UI_RankInfo_RankArea::Instance->mapID));
    // Both taps are set whichever kind the row shows. SetPlayerOrGuildLogo leaves at most one of
    // the two nodes visible when both exist.
    if (playerLogoSprite_)
        ui::Listen(playerLogoSprite_->GetNode()).click = {this, [this](Ref<Node>) { OnClickPlayerLogo_(); }};
    if (guildLogo_) ui::Listen(guildLogo_->GetNode()).click = {this, [this](Ref<Node>) { OnClickGuildLogo_(); }};
}

void RankInfo_RankItem3::SetRanking(int rank) {
    if (!rankingLogoObj_ || !rankingLogoSprite_ || !rankingDefObj_ || !rankingDefNumLabel_) return;
    rankingLogoObj_->SetActive(false);
    rankingDefObj_->SetActive(false);
    if (const std::string medal = RankInfo_RankItemBase::MedalOf(rank); !medal.empty()) {
        rankingLogoSprite_->SetSprite(medal);
        rankingLogoObj_->SetActive(true);
        return;
    }
    rankingDefObj_->SetActive(true);
    rankingDefNumLabel_->SetText(rank < 1 ? std::string("--") : std::to_string(rank));
}

// The meaning of id depends on the type: for a guild it is the packed emblem, otherwise a lord's
// id. Both logos are hidden first, so a lord without a row ends with neither shown.
void RankInfo_RankItem3::SetPlayerOrGuildLogo(int type, uint32_t id) {
    if (!playerLogoSprite_ || !guildLogo_) return;
    playerLogoSprite_->SetActive(false);
    guildLogo_->GetNode()->SetActive(false);
    if (type == GUILD) {
        guildLogo_->SetUp();
        guildLogo_->SetGuildIconInfo(EmblemParts(id));
        guildLogo_->GetNode()->SetActive(true);
        return;
    }
    ShowLordSquareIcon(playerLogoSprite_, static_cast<int>(id), false);
}

// The colour code and the closing "[-]" surround only the guild tag, so the name keeps the label's
// own colour: "ABC" and "Rex" give "[0B9AFFFF][ABC][-]Rex".
void RankInfo_RankItem3::SetPlayerOrGuildNameText(std::string_view shortGuildName, std::string_view text) {
    if (!playerOrGuildNameLabel_) return;
    const std::string tag =
        shortGuildName.empty() ? std::string() : "[0B9AFFFF][" + std::string(shortGuildName) + "][-]";
    playerOrGuildNameLabel_->SetText(tag + std::string(text));
}

// A compact row opens the player's profile.
void RankInfo_RankItem3::OnClickPlayerLogo_() {
    Taps::PlayConfirm();
    if (currRankingData_)
        LordInfoMgr::Instance().LoadLordInfoMainScene(static_cast<int64_t>(currRankingData_->id), 10000);
}

void RankInfo_RankItem3::OnClickGuildLogo_() {
    if (!currRankingData_) {
        Taps::PlayConfirm();
        return;
    }
    if (WithMap()) {
        OpenGuildOf(currRankingData_->id, true);
        return;
    }
    // Without the map line the row closes nothing unless the emblem is the player's own guild's.
    const auto rowGuild = static_cast<uint32_t>(currRankingData_->id & 0xFFFFFFFFu);
    if (rowGuild == 0 || rowGuild != OwnGuildId()) {
        Taps::PlayConfirm();
        return;
    }
    // Only the own guild gets this far, so OpenGuildOf passes its check for a queried lord and
    // takes its last path, where closeFirst has no effect.
    OpenGuildOf(currRankingData_->id, false);
}

// Column headings

TextId RankInfo_TitleItem1::TargetText(int targetType) {
    if (targetType == GUILD) return kGuildColumn;
    if (targetType == PERSONAL) return kPlayerColumn;
    return 0;
}

TextId RankInfo_TitleItem1::ValueText(RankSortType sortType) {
    switch (sortType) {
        case RankSortType::MIGHT: return kMight;
        case RankSortType::DESTROY_TROOP_COUNT: return kDestroyed;
        case RankSortType::PVP: return kPvp;
        default: return 0;
    }
}

void RankInfo_TitleItem1::InitObj() {
    // The headings have as many columns as their list: some fewer than four.
    const engine::OptionalParts optional;
    // Label names count from 1 while the array counts from 0: index 0 finds "TitleLabel1" and
    // index 3 "TitleLabel4".
    for (size_t i = 0; i < titleLabels_.size(); ++i)
        FindOnce(titleLabels_.at(i), GetNode(), engine::Concat("TitleLabel", i + 1));
}

// A column of -1 or a text of 0 leaves the label alone. With the layout {-1, -1, 0, 1}, players
// ranked by might put the player caption in the first label and the might caption in the second.
// Layout must stay within -1 to 3, since at() throws beyond the four labels.
void RankInfo_TitleItem1::SetUp(RankSortType sortType, int targetType) {
    const Columns columns = Layout();
    const auto set = [this](int column, TextId text) {
        if (column >= 0 && text != 0) SetTextIfPresent(titleLabels_.at(column), Format::GetTextData(text));
    };
    set(columns.window, kWindowTitle);
    set(columns.second, kSecondColumn);
    set(columns.target, TargetText(targetType));
    set(columns.value, ValueText(sortType));
}
