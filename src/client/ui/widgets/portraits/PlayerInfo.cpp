/*
 * Fills one line about a player and arranges its parts. SetUp finds the parts, SetData stores what
 * they say and ShowInfo chooses which are seen. SetData comes before ShowInfo, because the rank
 * icon is shown or hidden only there, by the rank that SetData left in isMember_. Both end by
 * repositioning the table, since texts of another width or hidden parts move the rest.
 */
#include "client/ui/widgets/portraits/PlayerInfo.h"

#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(PlayerInfo);

void PlayerInfo::SetUp() {
    table_ = Child<ui::Table>("Table");
    cadreIcon_ = table_->Child<ui::Sprite>("CadreIcon");
    hotFriendIcon_ = table_->Child<ui::Sprite>("FriendIcon");
    guildShortNameLabel_ = table_->Child<ui::Label>("GuildShortNameLabel");
    playerNameLabel_ = table_->Child<ui::Label>("PlayerNameLabel");
    playerNickNameLabel_ = table_->Child<ui::Label>("NickNameLabel");
    ui::Listen(playerNameLabel_).click = {this, &PlayerInfo::ClickPlayerName_};
    playerNameCollider_ = playerNameLabel_->GetComponent<ui::HitBox>();
}

void PlayerInfo::SetData(eGuildJob guildJob, std::string_view guildShortName, int64_t playerID,
                         std::string_view playerName, std::string_view playerNickName) {
    SetGuildJob(guildJob);
    guildShortNameLabel_->SetText(guildShortName);
    playerID_ = playerID;
    playerName_ = playerName;
    ShowName();
    playerNickNameLabel_->SetText(engine::Concat(" ", playerNickName, " "));
    ShowTag();
    table_->Reposition();
}

void PlayerInfo::ShowInfo(bool guildJob, bool guildShortName, bool playerName, bool playerNameCollider,
                          bool playerNickName, bool hotFriend) {
    cadreIcon_->SetActive(guildJob && !isMember_);
    showTag_ = guildShortName;
    ShowTag();
    playerNameLabel_->SetActive(playerName);
    playerNickNameLabel_->SetActive(playerNickName);
    hotFriendIcon_->SetActive(hotFriend);
    playerNameCollider_->SetEnabled(playerNameCollider);
    // Written again because the underline follows the hit box, which has just been switched.
    ShowName();
    table_->Reposition();
}

void PlayerInfo::SetDepth(int spriteDepth, int labelDepth) {
    for (const Ref<ui::Sprite>& sprite : {cadreIcon_, hotFriendIcon_}) sprite->SetDepth(spriteDepth);
    for (const Ref<ui::Label>& label : {guildShortNameLabel_, playerNameLabel_, playerNickNameLabel_})
        label->SetDepth(labelDepth);
}

PlayerInfo::FeatureHooks& PlayerInfo::Hooks() {
    // Built on first use, so the guild can fill the hooks while the library loads, whatever the
    // order in which static objects are set up.
    static FeatureHooks hooks;
    return hooks;
}

void PlayerInfo::SetGuildJob(eGuildJob job) {
    isMember_ = Hooks().isMember(job);
    // A plain member's icon keeps its old sprite and colour, as ShowInfo hides it anyway.
    if (isMember_) return;
    const bool leads = Hooks().isLeader(job);
    cadreIcon_->SetSprite(leads ? "icon_guildrank01" : "icon_guildrank02");
    cadreIcon_->SetColor(leads ? Color::Bytes(255, 174, 0) : Color::Bytes(242, 246, 172));
}

void PlayerInfo::ShowTag() {
    // A player out of any guild has no tag, and the line keeps no gap for one.
    guildShortNameLabel_->SetActive(showTag_ && !guildShortNameLabel_->Text().empty());
}

void PlayerInfo::ShowName() {
    // Escaping makes markup in a player's name show as plain text. The underline tags are added
    // afterwards, or they would be escaped too: "Ann" becomes "[u]Ann[/u]" while it can be tapped.
    const std::string name = ui::EscapeMarkup(playerName_);
    playerNameLabel_->SetText(playerNameCollider_->IsEnabled() ? "[u]" + name + "[/u]" : name);
}
