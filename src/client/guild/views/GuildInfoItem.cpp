/*
 * Fills three kinds of guild row: an entry of a recycled list, a single guild's panel, and an
 * invitation sent to a player. The first two share `ShowGuild` for their six common texts.
 * `GuildInfoItem` does everything in one `SetUp` per entry, while the other two look up their
 * children in `SetUp` and take their data in a separate call, which must come after it because it
 * uses those children.
 */
#include "client/guild/views/GuildInfoItem.h"

#include "client/guild/GuildManager.h"
#include "client/guild/emblem/GuildIcon.h"
#include "client/guild/views/GuildTexts.h"
#include "client/lord/LordInfoMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/portraits/PlayerAvatar.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(GuildInfoItem);
REGISTER_COMPONENT(GuildInfoItem2);
REGISTER_COMPONENT(GuildInviteInfoItem);

namespace {

constexpr TextId kReactorLevel{782}, kHomeGalaxy{540}, kInvitedTitle{824}, kWithdraw{208112003};
constexpr int kProfileDepth = 10000;

// Callers fill this by position and the members all have one type, so a swapped pair would compile
// and show texts in the wrong places. Keep the order in step with both brace lists.
struct GuildLabels {
    Ref<ui::Label> shortName, name, power, gift, members, language;
};

void ShowGuild(const GuildLabels& labels, const GuildInfo& guild) {
    labels.shortName->SetText(GuildTexts::Tag(guild.short_name));
    labels.name->SetText(GuildTexts::Plain(guild.name));
    labels.power->SetText(GuildTexts::Power(guild.combat_point));
    labels.gift->SetText(Format::Text(kReactorLevel, GuildManager::GetReactorLevel(guild.reactorEXP)));
    labels.members->SetText(std::to_string(guild.memebers) + "/" + std::to_string(guild.maxMemberLimit));
    labels.language->SetText(GuildTexts::Language(guild.language));
}

}  // namespace

void GuildInfoItem::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    // The base has to take the list and index first: `GetEntry` is given neither and relies on
    // them.
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    const GuildInfo& guild = GetEntry<GuildInfo>();
    guildIcon->SetUp();
    guildIcon->SetGuildIconInfo(guild.icon);
    ShowGuild({shortNameLabel, guildNameLabel, powerLabel, giftLabel, memberLabel, langLabel}, guild);
    isPendingObj->SetActive(guild.is_pending);
    // At most one of the two marks shows. A pending application hides the need-to-apply mark even
    // where the guild requires one, and any value of `is_need_application` other than 1 counts as
    // not required.
    needPendingObj->SetActive(!guild.is_pending && guild.is_need_application == 1);
}

void GuildInfoItem2::SetUp() {
    shortNameLabel_ = Child<ui::Label>("Title/ShortNameLabel");
    guildnNameLabel_ = Child<ui::Label>("Title/GuildNameLabel");
    leaderLabel_ = Child<ui::Label>("Leader/Label");
    powerLabel_ = Child<ui::Label>("Power/Label");
    giftLabel_ = Child<ui::Label>("Gift/Label");
    memberLabel_ = Child<ui::Label>("Member/Label");
    langLabel_ = Child<ui::Label>("Language/Label");
    galaxyLabel_ = Child<ui::Label>("Galaxy/Label");
    guildIcon_ = Child<GuildIcon>("GuildIcon");
    // Done once here, so `SetGuildInfo` can be called again for another guild without repeating
    // it.
    guildIcon_->SetUp();
}

void GuildInfoItem2::SetGuildInfo(const GuildInfo& guild) {
    guildIcon_->SetGuildIconInfo(guild.icon);
    ShowGuild({shortNameLabel_, guildnNameLabel_, powerLabel_, giftLabel_, memberLabel_, langLabel_}, guild);
    leaderLabel_->SetText(GuildTexts::Plain(guild.head_name));
    galaxyLabel_->SetText(Format::Text(kHomeGalaxy, static_cast<int>(guild.map_id)));
}

void GuildInviteInfoItem::SetUp() {
    titleLabel_ = Child<ui::Label>("Title/Label");
    titleLabel_->SetText(Format::GetTextData(kInvitedTitle));
    playerAvatar_ = Child<PlayerAvatar>("PlayerAvatar");
    playerAvatar_->SetUp();
    // The avatar's own tap is off; the name label below takes the tap that opens the profile.
    playerAvatar_->SetClickActive(false);
    vipLabel_ = Child<ui::Label>("SubTitle/VIP/Value");
    nameLabel_ = Child<ui::Label>("SubTitle/Name");
    ui::Listen(nameLabel_->GetNode()).click = {this, &GuildInviteInfoItem::OnClickPlayerName_};
    homeLevelLabel_ = Child<ui::Label>("Home/Label");
    powerLabel_ = Child<ui::Label>("Power/Label");
    killLabel_ = Child<ui::Label>("Kill/Label");
    langLabel_ = Child<ui::Label>("Language/Label");
    const Ref<SingleLineButton> cancel = Child<SingleLineButton>("CancelButton/SingleLineButton");
    cancel->SetUp();
    cancel->SetMode(ButtonEnum::TEXT);
    cancel->SetStatus(ButtonEnum::RED_S);
    cancel->SetCenterText(Format::GetTextData(kWithdraw));
    cancel->OnClickBtn = {this, &GuildInviteInfoItem::ClickCancelBtn_};
}

void GuildInviteInfoItem::SetGuildInvitationInfo(const GuildInvitationInfo& info) {
    // Kept because `OnClickPlayerName_` needs the player's id later, when the name is tapped.
    guildInvitationInfo_ = info;
    playerAvatar_->SetPlayerID(info.player_id);
    playerAvatar_->ChangeAvatarIcon(info.lordID);
    vipLabel_->SetText(std::to_string(info.vipLV));
    nameLabel_->SetText("[u]" + GuildTexts::Plain(info.player_name) + "[-]");
    // Shares its text row with the reactor level in `ShowGuild`, so editing that row changes both
    // places.
    homeLevelLabel_->SetText(Format::Fill(GuildManager::GetTabelText(kReactorLevel), static_cast<int>(info.HomeLV)));
    powerLabel_->SetText(GuildTexts::Power(info.CombatPoint));
    // Kills go through the same formatter as power, so a change to `GuildTexts::Power` alters
    // both.
    killLabel_->SetText(GuildTexts::Power(info.KillCounter));
    // Which list the record's language belongs to is not settled, so the row names none in particular.
    langLabel_->SetText(GuildTexts::Language(0));
}

void GuildInviteInfoItem::ClickCancelBtn_() {
    // The row withdraws nothing itself. It passes itself on so that one handler can serve many
    // rows and tell which was tapped; with no handler set, the tap does nothing.
    if (OnClickCancelBtn_) OnClickCancelBtn_(this);
}

void GuildInviteInfoItem::OnClickPlayerName_() {
    Taps::PlayConfirm();
    LordInfoMgr::Instance().LoadLordInfoMainScene(guildInvitationInfo_.player_id, kProfileDepth);
}
