/*
 * Draws one row of a ranking list and marks the player's own entry. SetUp finds the parts, copies
 * the entry and the player-or-guild kind from RankMgr, draws them, applies the highlight and last
 * wires the emblem's tap, which later relies on those copies. The highlight comes from a marker
 * node kept outside the row, near the table: list rows borrow its background look, while a row
 * drawn with index -1 takes the marker itself. The marker must therefore be found or made before
 * the highlight is applied.
 */
#include "client/events/ranking/UI_Rank_RankItem1.h"

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/events/RankMgr.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/guild/emblem/GuildIcon.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_Rank_RankItem1);

namespace {

constexpr TextId kPoints{211000006};
constexpr std::string_view kSelectedTemplate = "prefabs/Activity/ActivityContent/Rank/Rank_SelectedItem1";
constexpr std::string_view kPortraitTemplate = "UI/IconLord/IconLord";
constexpr Color kOwnCaption{0xbe / 255.f, 0xe0 / 255.f, 0xe9 / 255.f, 1};
// White at roughly a tenth of full opacity, since 25 / 255 is about 0.1.
constexpr Color kPlainBack{1, 1, 1, 25 / 255.f};

}  // namespace

// Rank 3 gives "icon_ranking03"; rank 4 gives an empty name, which makes SetUpRankingData show the
// number instead.
std::string UI_Rank_RankItem1::MedalOf(int rank) {
    return rank >= 1 && rank <= 3 ? "icon_ranking0" + std::to_string(rank) : std::string();
}

// The colour code covers only the tag: "ABC" and "Rex" give "[0B9AFFFF][ABC][-]Rex", and without a
// tag the name stands alone.
std::string UI_Rank_RankItem1::TitleText(const RankingData& data) {
    const std::string tag = data.GShortName;
    const std::string name = data.name;
    return tag.empty() ? name : "[0B9AFFFF][" + tag + "][-]" + name;
}

void UI_Rank_RankItem1::InitRankItemInfo_() {
    FindOnce(bgSprite_, GetNode(), "Static/Bg");
    FindOnce(rankingLogoObj_, GetNode(), "RankingLogo");
    FindOnce(rankingLogoSprite_, GetNode(), "RankingLogo");
    FindOnce(rankingDefObj_, GetNode(), "RankingDefine");
    FindOnce(rankingDefNumLabel_, GetNode(), "RankingDefine/RankingNum");
    FindOnce(emptyFrameObj_, GetNode(), "EmptyFrame");
    FindOnce(titleLabel_, GetNode(), "TitleLabel");
    FindOnce(valueLabel_, GetNode(), "ValueLabel");
    FindOnce(pointHintLabel_, GetNode(), "PointHintLabel");
    if (!guildLogo_) {
        FindOnce(guildLogo_, GetNode(), "GuildIcon");
        if (guildLogo_) guildLogo_->SetUp();
    }
    FindOnce(iconLordObj_, GetNode(), "IconLord");
    ShowAt(GetNode(), "PlayerLogo", false);
    // The portrait is cloned from its template only when its holder has no children, so one
    // already placed there is used as it is. The search comes after the cloning to find either. If
    // no head turns up, the next InitObj tries again.
    if (!IconLord && iconLordObj_) {
        if (iconLordObj_->Children().empty()) {
            if (const Ref<Node> source = LoadPart(kPortraitTemplate)) PlaceUnder(source->Clone(iconLordObj_), nullptr);
        }
        IconLord = iconLordObj_->FindInChildren<Lord_Head>(true);
        iconLordObj_->SetActive(true);
        if (IconLord) IconLord->SetUp();
    }
}

// The marker's place is found from the row's position: two levels up for ME_AND_ALL, or the
// "MyInfo" node below that for ONLY_ME. With ME_AND_ALL, rows of one table arrive at the same
// parent and so share one marker. Any other target leaves selectedObj_ unchanged.
void UI_Rank_RankItem1::InitSelectedObj_(int target) {
    const Ref<Node> table = GetNode()->Parent();
    const Ref<Node> around = table ? table->Parent() : nullptr;
    if (!around) return;
    Ref<Node> parent;
    if (target == ME_AND_ALL) {
        parent = around;
    } else if (target == ONLY_ME) {
        parent = around->Find("MyInfo");
    }
    if (!parent) return;
    // Made from its template when the row has none.
    selectedObj_ = engine::FindOptional(parent, "Selected");
    if (!selectedObj_) {
        const Ref<Node> source = LoadPart(kSelectedTemplate);
        if (!source) return;
        selectedObj_ = source->Clone(parent);
        // This is the name the lookup above searches for. Without it, each further call would fail
        // to find the marker and clone another one.
        selectedObj_->SetName("Selected");
        selectedObj_->SetActive(false);
    }
    selectedObj_->SetLocalScale(1);
}

void UI_Rank_RankItem1::InitObj(int target) {
    InitRankItemInfo_();
    InitSelectedObj_(target);
}

void UI_Rank_RankItem1::Initialize() {
    ShowIfPresent(rankingLogoObj_, false);
    ShowIfPresent(rankingDefObj_, false);
    SetTextIfPresent(rankingDefNumLabel_, "--");
    if (guildLogo_) guildLogo_->SetUp();
    ShowIfPresent(emptyFrameObj_, false);
    SetTextIfPresent(titleLabel_, "");
    SetTextIfPresent(valueLabel_, "");
}

void UI_Rank_RankItem1::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    // The bounds are checked before the base class learns the new index, so a refused call leaves
    // the row as it was.
    if (!infDataMgr || dataListIndex < 0 || dataListIndex >= std::ssize(infDataMgr->dataList)) return;
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    InitObj(ME_AND_ALL);
    const auto* entry = std::any_cast<RankingData>(&infDataMgr->dataList.at(dataListIndex));
    if (!entry) {
        currRankingData_ = {};
        return;
    }
    currRankingData_ = *entry;
    // The kind is kept with the entry, so OnClickEmblem judges the row by the kind it was drawn
    // for, even if RankMgr has switched since.
    currUserOrGuild_ = RankMgr::Instance().userOrGuild_;
    SetUpRankingData(currUserOrGuild_, *entry);
    SetUpSelectedObj(currUserOrGuild_, *entry, dataListIndex);
    if (!guildLogo_) return;
    // Only the player's own guild's emblem opens anything (its guild page); another guild's takes no tap.
    const Maybe<GuildInfo> own = SysPluginGuild::GetSelfGuildData();
    const uint64_t guild = own ? own->guild_id : 0;
    ui::Listener& listener = ui::Listen(guildLogo_->GetNode());
    // The test for at least 1 matters for a player without a guild: the own id is then 0 and would
    // equal that of a row without an id. The other branch clears the handler, as the row may have
    // stood for the own guild before.
    if (currUserOrGuild_ == GUILD && entry->id >= 1 && entry->id == guild) {
        listener.click = {this, [this](Ref<Node>) { OnClickEmblem(); }};
    } else {
        listener.click.Clear();
    }
}

void UI_Rank_RankItem1::SetUpRankingData(int type, const RankingData& data) {
    // Hidden first for both kinds, so a row that changes from a guild to a player does not keep
    // the emblem.
    if (guildLogo_) guildLogo_->GetNode()->SetActive(false);
    if (type == GUILD) {
        const Maybe<GuildInfo> own = SysPluginGuild::GetSelfGuildData();
        const bool guildless = !own || own->guild_id == 0;
        // In a guild ranking, an entry that carries the player's user id while the player has no
        // guild stands for the missing guild, so it gets the empty frame instead of an emblem.
        if (static_cast<int64_t>(data.id) == SysPluginPlayer::GetUserID() && guildless) {
            ShowIfPresent(emptyFrameObj_, true);
        } else if (guildLogo_) {
            const uint32_t packed = data.LordIDorGuildIcon;
            const std::array<uint16_t, 4> parts{
                static_cast<uint16_t>(packed & 0xFF), static_cast<uint16_t>((packed >> 8) & 0xFF),
                static_cast<uint16_t>((packed >> 16) & 0xFF), static_cast<uint16_t>((packed >> 24) & 0xFF)};
            guildLogo_->SetGuildIconInfo(parts);
            guildLogo_->GetNode()->SetActive(true);
            ShowIfPresent(emptyFrameObj_, false);
        }
        ShowIfPresent(iconLordObj_, false);
    } else if (IconLord) {
        ShowIfPresent(iconLordObj_, true);
        // With a portrait value of 0 the head keeps the picture it already has.
        if (data.LordIDorGuildIcon != 0)
            IconLord->SetImgHead(static_cast<int64_t>(data.id), static_cast<int>(data.LordIDorGuildIcon));
    }
    ShowIfPresent(rankingLogoObj_, false);
    ShowIfPresent(rankingDefObj_, false);
    if (const std::string medal = MedalOf(data.rank); !medal.empty()) {
        ShowIfPresent(rankingLogoObj_, true);
        if (rankingLogoSprite_) rankingLogoSprite_->SetSprite(medal);
    } else {
        ShowIfPresent(rankingDefObj_, true);
        SetTextIfPresent(rankingDefNumLabel_, data.rank == 0 ? std::string("--") : std::to_string(data.rank));
    }
    SetTextIfPresent(titleLabel_, TitleText(data));
    SetTextIfPresent(valueLabel_, Format::UIntValueFormat(data.value));
    // The caption is emptied for zero points, while the value label above still gets the formatted
    // number.
    SetTextIfPresent(pointHintLabel_, data.value != 0 ? Format::GetTextData(kPoints) : std::string());
}

// Highlighted, the background takes the gradient of the marker's own background.
void UI_Rank_RankItem1::SetSelected(bool highlighted) {
    if (!bgSprite_) return;
    // The plain look is restored first, so removing the highlight and a missing marker both end
    // here with no trace of an earlier highlight.
    bgSprite_->SetColor(kPlainBack);
    bgSprite_->SetGradient({});
    const Ref<ui::Sprite> marker = selectedObj_ ? selectedObj_->Find<ui::Sprite>("Bg") : nullptr;
    if (!highlighted || !marker) return;
    const Color tint = marker->GetColor();
    bgSprite_->SetColor({1, 1, 1, tint.a});
    // A marker without a gradient gives one with its own tint at both ends, which is a flat
    // colour.
    bgSprite_->SetGradient(marker->GetGradient() ? marker->GetGradient()
                                                 : Maybe<ui::Gradient>(ui::Gradient{tint, tint}));
}

// The own entry is recognised by name, not by id, and an empty own name matches nothing. An index
// of -1 means a row outside the list, which gets the marker itself; a list row only has its
// background changed.
void UI_Rank_RankItem1::SetUpSelectedObj(int type, const RankingData& data, int index) {
    if (!selectedObj_) return;
    const std::string own = RankMgr::GetPlayerOrGuildName(type);
    // This comes before the test for the own entry, so an own row at place 1 with index -1 hides
    // the marker here and shows it again below.
    if (data.rank == 1) selectedObj_->SetActive(false);
    SetSelected(false);
    if (own.empty() || std::string(data.name) != own) return;
    if (pointHintLabel_) pointHintLabel_->SetColor(kOwnCaption);
    if (index != -1) {
        SetSelected(true);
    } else {
        PlaceUnder(selectedObj_, nullptr);
        selectedObj_->SetActive(true);
    }
}

// The own guild's emblem opens the guild; other guilds' emblems only sound.
void UI_Rank_RankItem1::OnClickEmblem() {
    Taps::PlayConfirm();
    if (!currRankingData_ || currUserOrGuild_ != GUILD) return;
    if (PopWindowManager::instance && PopWindowManager::instance->guildMemberManageWindow)
        PopWindowManager::instance->guildMemberManageWindow->SetActive(false);
    // The guild is looked up again at the tap because membership may have changed since SetUp
    // attached the handler.
    const Maybe<GuildInfo> own = SysPluginGuild::GetSelfGuildData();
    const uint64_t guild = own ? own->guild_id : 0;
    if (currRankingData_->id < 1 || currRankingData_->id != guild) return;
    // The windows close before the guild's page opens, which closing them after would close again.
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Guild();
}
