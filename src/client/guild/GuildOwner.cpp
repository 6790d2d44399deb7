/*
 * Lets a player pick a new rank for one member. SetTargetID loads the member, decides which
 * options show and fades the panel while a delayed task fills in labels and marks. OnSelected
 * records the choice in ChangeLv and colours the confirm button. Confirming then takes one of two
 * paths: the lead goes through a question to ConfirmChangeLeader, while other ranks go through
 * AllowedCheck and are sent directly. Both paths end in onClickClose, which tells the owner
 * through CloseCallback.
 */
#include "client/guild/GuildOwner.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/effects/SpriteGrayScale.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(GuildOwner);

namespace {

constexpr TextId kTitle{208100003}, kConfirm{100004001}, kLeadTitle{208100004}, kLeadQuestion{208100009};
constexpr TextId kRankFull{208109001}, kLeaderLabel{208101001};
constexpr int kOfficerGroup = 4, kMostOfficersConstant = 642;
constexpr float kFaded = 0.01f, kLabelDelay = 0.1f;
// The position in this list is the option's index in the table, so its order must match that of
// the table's children.
constexpr int kJobs[GuildOwner::ClassLvMax] = {eGuildJob::R5, eGuildJob::R4, eGuildJob::R3, eGuildJob::R2,
                                               eGuildJob::R1};

/// The rank's own name: the lead, or the name that the member lists give the rank's group.
std::string OptionLabel(int index) {
    // Group numbers run against the option indexes: index 1 asks for group 5 - 1 = 4, and index 4
    // asks for group 1.
    return index == 0 ? Format::GetTextData(kLeaderLabel)
                      : GuildManager::GetArmyNameByIndex(GuildOwner::ClassLvMax - index);
}

}  // namespace

int GuildOwner::GetGuildJobByIndex(int index) {
    return index >= 0 && index < ClassLvMax ? kJobs[index] : eGuildJob::R1;
}

bool GuildOwner::MayModify() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::GUILD_MEMBER_MODIFY_LV);
}

void GuildOwner::SetUp() {
    ParentPanel = GetNode()->Parent()->Find<ui::Element>(".");
    Child<ui::Label>("Content/LabelTitle")->SetText(Format::GetTextData(kTitle));
    Child<ButtonEvent>("Content/BtnClose")->RegisterOnClickBtn({this, &GuildOwner::onClickClose});
    universalButton = Child<UniversalButton>("Content/BtnCheck/UniversalButton");
    universalButton->SetUp(ButtonEnum::GRAY, {this, &GuildOwner::OnClickUniversalButton});
    universalButton->ShowText(Format::GetTextData(kConfirm));
    CenterLabel = Child<ui::Label>("Content/CenterLabel");
    CenterLabel->SetText("");
    Table = Child<ui::Table>("Content/BtnClass/Table");
    const std::vector<Ref<Node>> options = Table->GetNode()->Children();
    // Stops at the shorter of the two lists, so extra children of the table are left alone.
    for (size_t i = 0; i < ClassObjects.size() && i < options.size(); ++i) {
        ClassObjects[i] = options[i];
        const int index = static_cast<int>(i);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        options[i]->Child<ButtonEvent>("BgSprite")->RegisterOnClickBtn({this, [this, index] { OnSelected(index); }});
        ImgSelect[i] = options[i]->Child("ImgSelect");
        ClassLabels[i] = options[i]->Child<ui::Label>("CenterLabel");
        ClassLabels[i]->SetText("");
        Grays[i] = options[i]->Child("Icon")->GetOrAddComponent<SpriteGrayScale>();
        Grays[i]->SetUp();
    }
}

// Must run for each member shown: it clears the pending change, resets the button to grey and
// makes the choice equal to the member's present job, so nothing counts as changed until another
// option is picked.
void GuildOwner::SetTargetID(int64_t id) {
    ChangePlayerID = 0;
    for (size_t i = 0; i < Grays.size(); ++i) {
        // The level flag greys the ranks below the lead; option 0 is exempt, as handing over the
        // lead does not depend on that flag.
        Grays[i]->m_IsActive = i >= 1 && !MayModify();
        Grays[i]->RefreshGrayScale();
    }
    if (ParentPanel) ParentPanel->SetAlpha(kFaded);
    const bool leads = GuildManager::IsJobLeader(GuildManager::GetSelfJob());
    for (size_t i = 0; i < ClassObjects.size(); ++i) {
        // Options 0 and 1, the lead and R4, are offered only to a leader.
        ClassObjects[i]->SetActive(i >= 2 || leads);
        ImgSelect[i]->SetActive(i >= 2 || leads);
    }
    EmptyLabels_();
    universalButton->SetStatus(ButtonEnum::GRAY);
    TargetID = id;
    TargetJob = ChangeLv = SysPluginGuild::GetGuildMemberData(id).Or({}).job;
    const Maybe<GuildMemberInfo>& leader = GuildManager::data.leaderInfo;
    // The lead option also needs the stored leader record to name this player; without a record it
    // is hidden. This comes before Reposition so that the table is laid out with the final set of
    // options.
    if (!leader || leader->player_id != GuildManager::GetSelfPlayerID()) ClassObjects[0]->SetActive(false);
    Table->Reposition();
    Start(ShowLabelsLater());
}

// Reads TargetJob after the wait, so if the target changes within the 0.1 seconds, the marks
// follow the newer one. A job that is none of the five leaves every option unmarked. The panel
// regains full opacity only once the labels are in place.
Task GuildOwner::ShowLabelsLater() {
    co_await Wait::Seconds(kLabelDelay);
    for (size_t i = 0; i < ClassObjects.size(); ++i) {
        ImgSelect[i]->SetActive(GetGuildJobByIndex(static_cast<int>(i)) == TargetJob);
        ClassLabels[i]->SetText(OptionLabel(static_cast<int>(i)));
    }
    if (ParentPanel) ParentPanel->SetAlpha(1);
}

bool GuildOwner::OptionShown(int index) const {
    return ClassObjects.at(static_cast<size_t>(index))->IsActive();
}

void GuildOwner::OnSelected(int index) {
    for (size_t i = 0; i < ImgSelect.size(); ++i) ImgSelect[i]->SetActive(static_cast<int>(i) == index);
    ChangeLv = GetGuildJobByIndex(index);
    const bool blocked = (index >= 1 && !MayModify()) || ChangeLv == TargetJob;
    universalButton->SetStatus(blocked ? ButtonEnum::GRAY : ButtonEnum::BLUE);
}

// The final line has the last word: an unchanged rank or a missing level flag gives -1 even when
// the R4 branch has found a refusal text. Within that branch, a target at Consultant_0 or above
// likewise replaces the text with -1.
int GuildOwner::AllowedCheck() const {
    int result = 0;
    if (ChangeLv == eGuildJob::R4) {
        const auto found = GuildManager::data.armyGroupInfoMap.find(kOfficerGroup);
        const int officers = found == GuildManager::data.armyGroupInfoMap.end() ? 0 : found->second.members;
        const int most = engine::ToInt(SysPluginData::GetModulusValue(kMostOfficersConstant));
        result = officers == most ? static_cast<int>(kRankFull) : 0;
        if (TargetJob >= eGuildJob::Consultant_0) result = -1;
    }
    return ChangeLv == TargetJob || !MayModify() ? -1 : result;
}

// The lead skips AllowedCheck and returns early, leaving the panel open behind the question;
// ConfirmChangeLeader closes it. If the member's record is gone, the click does nothing.
void GuildOwner::OnClickUniversalButton() {
    if (ChangeLv == eGuildJob::R5) {
        const Maybe<GuildMemberInfo> successor = SysPluginGuild::GetGuildMemberData(TargetID);
        if (!successor) return;
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kLeadTitle),
                                                    {GuildManager::HandOverQuestion(kLeadQuestion, *successor)},
                                                    {this, &GuildOwner::ConfirmChangeLeader});
        return;
    }
    const int allowed = AllowedCheck();
    if (allowed == 0) {
        // The member is noted as pending only when SentOrTold reports success, so a request that
        // failed leaves no pending change behind.
        if (SentOrTold(SysPluginGuild::SetGuildMemberType(TargetID, static_cast<uint8_t>(ChangeLv))))
            ChangePlayerID = TargetID;
    } else if (allowed > 0) {
        Msg::Show(TextId{allowed});
    }
    onClickClose();
}

void GuildOwner::ConfirmChangeLeader() {
    ChangePlayerID = TargetID;
    GuildManager::TransferLeader(TargetID);
    onClickClose();
}

void GuildOwner::EmptyLabels_() {
    for (const Ref<ui::Label>& label : ClassLabels) {
        label->SetText("");
        Table->Reposition();
    }
}

// The panel does not hide itself; that is left to whoever set the callback through SetHideEvent.
void GuildOwner::onClickClose() {
    EmptyLabels_();
    if (CloseCallback) CloseCallback();
}

// For R3 the loop finds index 2 and greys the other four. A job outside the list leaves chosen at
// 0, so the lead stays coloured. SetTargetID sets the greys anew, so a later call to it replaces
// this result.
void GuildOwner::SetTargetJob(int job) {
    size_t chosen = 0;
    for (size_t i = 0; i < ClassLvMax; ++i) {
        if (kJobs[i] == job) chosen = i;
    }
    for (size_t i = 0; i < Grays.size(); ++i) {
        Grays[i]->m_IsActive = i != chosen;
        Grays[i]->RefreshGrayScale();
    }
}
