/*
 * Fills the rows of guild member lists and works out which commands a tap on a member offers. A
 * row of several cells makes them once in SetUp and on each bind hands them a fixed array of
 * details, hiding those without a player. A cell's tap goes from OnClickObject to ShowHint, which
 * gets a mask from GetMemberCommand, turns it into slots with CommandSlots and puts one
 * HintGuildCommand per pair into a bubble. The rank 4 cell extends the plain one with a badge and
 * a button. MemberListPools registers the row prefabs for a list grouped by army group.
 */
#include "client/guild/members/GuildMemberRows.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildArmyManageWindow.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/HintGuildCommand.h"
#include "client/guild/members/UI_Guild_Main_MembersPage_New.h"
#include "client/guild/views/GuildTexts.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(GuildExpandItem_New);
REGISTER_COMPONENT(GuildGroupExpandItem2);
REGISTER_COMPONENT(GuildGroupExpandItem4);
REGISTER_COMPONENT(GuildGroupExpandItem2_Single);
REGISTER_COMPONENT(GuildGroupExpandItem4_Single);
REGISTER_COMPONENT(GuildEmptyMemberItem);

namespace {

constexpr TextId kMembersOfMost{100002003}, kNoAuthority{199000005};
constexpr int kOfficerGroup = 4;
constexpr int kMostOfficersConstant = 642;
// Sums of the Cmd_ bits: 63 is all six commands, 62 leaves out kick (1), 60 leaves out kick and
// modify (1 + 2), and 48 is mail and info (16 + 32). A change to the bits has to be carried over
// here.
constexpr int kAllCommands = 63, kOfficerCommands = 62, kPlainCommands = 60, kOutsiderCommands = 48;
constexpr std::string_view kLordTemplate = "UI/IconLord/IconLord";
constexpr std::string_view kGuildPlayerNormal = "UI/Guild/GuildMember/GuildPlayerNormal";
constexpr std::string_view kGuildPlayerLv4 = "UI/Guild/GuildMember/GuildPlayerLv4";

bool IsOfficer(int job) {
    return GuildManager::IsJobChief(job) || GuildManager::IsConsultant(job);
}

float ArrowAngle(bool expanded) {
    return expanded ? 0.0f : 180.0f;
}

/// Makes a cell in each of the row's first holders.
template <class Cell>
void MakeCells(const Ref<Node>& row, size_t count, std::string_view cellTemplate, std::vector<Ref<Node>>& holders,
               std::vector<Ref<Cell>>& cells) {
    // Bounded by the wanted count and by the children present, so a row with fewer holders gets
    // fewer cells. Holders and cells are pushed in step and share their indexes, which ShowCells
    // relies on.
    const std::vector<Ref<Node>> children = row->Children();
    for (size_t i = 0; i < count && i < children.size(); ++i) {
        holders.push_back(children[i]);
        const Ref<Node> made = AddPart(children[i], cellTemplate);
        const Ref<Cell> cell = made->GetOrAddComponent<Cell>();
        // The cells are plain components and not list items, so their SetUp is called here, before
        // any SetData.
        cell->SetUp();
        cells.push_back(cell);
    }
}

// Switches a holder on before binding, since an earlier entry may have hidden it, and off again
// for a PlayerID of 0. With three members in a row of four, the first three cells show and the
// fourth is hidden.
template <class Detail, size_t Count, class Cell>
void ShowCells(const std::array<Detail, Count>& details, const std::vector<Ref<Node>>& holders,
               const std::vector<Ref<Cell>>& cells) {
    for (size_t i = 0; i < holders.size() && i < Count; ++i) {
        holders[i]->SetActive(true);
        cells.at(i)->SetData(details[i]);
        if (details[i].PlayerID == 0) holders[i]->SetActive(false);
    }
}

}  // namespace

// The title row of a rank

void GuildExpandItem_New::SetUp() {
    RegisterOnDataChange({this, &GuildExpandItem_New::OnDataChange_});
    LabelOfficial = Find<ui::Label>("LabelOfficial");
    ShowIfPresent(LabelOfficial, false);
    LabelPeopleNub = Child<ui::Label>("LabelPeopleNub");
    LabelPeopleNub->SetText("");
    // The order of the children under Level is their rank: the first stands for rank 1. They stay
    // hidden until an entry is bound.
    for (const Ref<Node>& icon : Child("Level")->Children()) {
        IconRx.push_back(icon);
        icon->SetActive(false);
    }
    LabelLv = Child<ui::Label>("VIP/Value");
    ExpandBtnSprite = Child("Btn_Detailed/Btn_New");
    ExpandBtn = Child("Btn_Detailed");
    ExpandBtn->SetActive(false);
}

void GuildExpandItem_New::OnDataChange_(std::any data, int) {
    const auto* row = std::any_cast<Data>(&data);
    if (!row) return;
    ExpandBtnSprite->SetLocalEuler({0, 0, ArrowAngle(row->isExpand)});
    // Group 4 shows its count against a limit that is read again at each bind; with 3 members and
    // a limit of 10, the text receives 3 and 10. The other groups show the count alone.
    if (row->titleIndex == kOfficerGroup) {
        const int most = engine::ToInt(SysPluginData::GetModulusValue(kMostOfficersConstant));
        LabelPeopleNub->SetText(Format::Text(kMembersOfMost, row->member, most));
    } else {
        LabelPeopleNub->SetText(Format::ValueFormat(row->member));
    }
    // titleIndex counts from 1 and the vector from 0, so a titleIndex of 3 lights IconRx[2] and
    // puts out the rest, while 0 lights none.
    for (size_t i = 0; i < IconRx.size(); ++i) IconRx[i]->SetActive(static_cast<int>(i) + 1 == row->titleIndex);
    LabelLv->SetText(std::to_string(row->titleIndex));
}

// A member's cell

int GuildGroupExpandItem2_Single::GetMemberCommand(int64_t id) {
    const Maybe<GuildMemberInfo> self = SysPluginGuild::GetGuildMemberData(GuildManager::GetSelfPlayerID());
    const Maybe<GuildMemberInfo> target = SysPluginGuild::GetGuildMemberData(id);
    int mask = 0;
    // Commands between members need both records. The mask stays 0 for the player's own id, and
    // also when the target is known but the player's own record is not.
    if (self && target && id != self->player_id) {
        const Maybe<GuildMemberInfo>& leader = GuildManager::data.leaderInfo;
        // Tested before the player's own job, so for the leader's card the result is 60 whatever
        // post the player holds: neither kick nor modify is offered.
        if (leader && leader->player_id == id) {
            mask = kPlainCommands;
        } else if (GuildManager::IsJobLeader(self->job)) {
            mask = kAllCommands;
        } else if (IsOfficer(self->job)) {
            // A chief or consultant gets modify, but not kick, on members without such a post;
            // between two officers the mask is the plain one.
            mask = IsOfficer(target->job) ? kPlainCommands : kOfficerCommands;
        } else {
            mask = kPlainCommands;
        }
    }
    // The mask is still 0 when the target is not found, so the result is exactly 48. An id below 1
    // names no player and adds nothing.
    if (!target && id >= 1) mask |= kOutsiderCommands;
    return mask;
}

std::vector<int> GuildGroupExpandItem2_Single::CommandSlots(int mask) {
    std::vector<int> slots;
    // The indexes are bit positions in rising order, so Cmd_Defence, worth 4, becomes index 2.
    for (int command = 0; command < Cmd_Max; ++command) {
        if ((mask & (1 << command)) != 0) slots.push_back(command);
    }
    // ShowHint reads the slots in pairs and needs an even count. A mask of 62 gives 1, 2, 3, 4, 5
    // and becomes -1, 1, 2, 3, 4, 5.
    if (slots.size() % 2 == 1) slots.insert(slots.begin(), -1);
    return slots;
}

void GuildGroupExpandItem2_Single::ShowHint(int64_t id, Vec3 position, const std::string& playerName) {
    const int mask = GetMemberCommand(id);
    // An empty mask opens no bubble, and neither does a missing pop-up manager or hint window.
    if (mask <= 0 || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    const std::vector<int> slots = CommandSlots(mask);
    const Ref<Node> prefab = LoadPart(HintGuildCommand::kTemplatePath);
    std::vector<Ref<Node>> rows;
    // Walks the pairs from the back, testing k before lowering it so that the unsigned counter
    // ends cleanly at 0. The slots -1, 1, 2, 3, 4, 5 become the rows (5, 4), (3, 2) and (1, -1),
    // where -1 hides the second button.
    for (size_t k = slots.size() / 2; k-- > 0;) {
        const Ref<Node> row = prefab->Clone();
        const Ref<HintGuildCommand> command = row->Child<HintGuildCommand>(".");
        command->SetUp();
        command->SetData(id, slots[2 * k + 1], slots[2 * k]);
        // Has to follow SetData, which clears the name.
        command->SetPlayerName(playerName);
        rows.push_back(row);
    }
    PopWindowManager::instance->hintWindow->PopUp(position, rows, ui::Pivot::Left, true);
}

void GuildGroupExpandItem2_Single::SetUp() {
    IconLord_Leader = AddPart<Lord_Head>(Child("Lord"), kLordTemplate);
    IconLord_Leader->SetUp();
    LabelName = Child<ui::Label>("LabelName");
    LabelPower = Child<ui::Label>("LabelDescription");
    SpriteOnline = Child<ui::Sprite>("IconOnline");
    SpriteOnline->SetSprite("Icon_Alliance_Offline");
    SpriteOnline->GetNode()->SetActive(false);
    BtnCommand = Child<ButtonEvent>("Btn");
}

void GuildGroupExpandItem2_Single::SetData(const DataDetail& detail) {
    // A blank cell leaves early with its old contents and handler in place; ShowCells then hides
    // it.
    if (detail.PlayerID < 1) return;
    IconLord_Leader->SetImgHead(detail.PlayerID, detail.LordID, false);
    LabelName->SetText(GuildTexts::Plain(detail.PlayerName));
    LabelPower->SetText(detail.Power < 1 ? "0" : Format::LongValueFormat(detail.Power));
    // The icon shows for a Status of 0 alone; Online merely picks which of the two sprites it
    // carries.
    SpriteOnline->GetNode()->SetActive(detail.Status == 0);
    SpriteOnline->SetSprite(detail.Online ? "Icon_Alliance_Online" : "Icon_Alliance_Offline");
    // The handler runs long after this call, so it captures a copy of the id and not the `detail`
    // reference.
    const int64_t id = detail.PlayerID;
    // The player's own card offers no command, so it takes no tap.
    BtnCommand->RegisterOnClickBtn(GetMemberCommand(id) > 0 ? Action<>{this, [this, id] { OnClickObject(id); }}
                                                            : Action<>{});
}

void GuildGroupExpandItem2_Single::OnClickObject(int64_t playerID) {
    // The bubble points at the card's top edge and stands above it where there is room, so that the member it acts on
    // stays in sight.
    const Rect card = ui::BoundsOf(GetNode());
    // ShowHint works the mask out again, so the bubble follows the posts held at the moment of the
    // tap and not those at the last bind.
    ShowHint(playerID, GetNode()->ToWorld(Vec3{card.Center().x, card.YMax(), 0}), LabelName->Text());
}

void GuildGroupExpandItem4_Single::SetUp() {
    GuildGroupExpandItem2_Single::SetUp();
    SpriteConsultant = Child<ui::Sprite>("IconConsultant");
    SpriteConsultant->GetNode()->SetActive(false);
    BtnAddConsultant = Child<ButtonEvent>("BtnAddConsultant");
    BtnAddConsultant->GetNode()->SetActive(true);
}

void GuildGroupExpandItem4_Single::SetData(const DataDetail& detail) {
    GuildGroupExpandItem2_Single::SetData(detail);
    // The base method's early return for a blank cell ends only that method, so the test is
    // repeated before the badge and button are touched.
    if (detail.PlayerID < 1) return;
    SetJob(detail.Job);
    const int64_t id = detail.PlayerID;
    const bool ownGuild = detail.GuildId == GuildManager::GetSelfGuildID();
    const Maybe<GuildMemberInfo> self = GuildManager::GetSelfGuildMemberInfo();
    const bool leads = self && GuildManager::IsJobLeader(self->job);
    // The empty action replaces the handler of the member shown before, so a reused cell cannot
    // act on the wrong id. The button needs both conditions: the card belongs to the player's
    // guild, and the player leads it.
    BtnAddConsultant->RegisterOnClickBtn(ownGuild && leads ? Action<>{this, [this, id] { Click_Consultant(id); }}
                                                           : Action<>{});
    BtnAddConsultant->GetNode()->SetActive(ownGuild && leads);
}

void GuildGroupExpandItem4_Single::SetJob(int job) {
    static constexpr std::string_view kBadges[] = {"Btn_Alliance_Fighting00", "Btn_Alliance_Supportr00",
                                                   "Btn_Alliance_Information", "Btn_Alliance_Diplomatic00"};
    const bool post = GuildManager::IsConsultant(job);
    SpriteConsultant->GetNode()->SetActive(post);
    // The badge is chosen by distance from Consultant_0, so the job two above it takes kBadges[2].
    // The jobs that IsConsultant accepts must therefore be consecutive and no more than the array
    // holds.
    if (post) SpriteConsultant->SetSprite(kBadges[job - eGuildJob::Consultant_0]);
}

void GuildGroupExpandItem4_Single::Click_Consultant(int64_t playerID) {
    PopWindowManager::instance->CloseAllPop();
    // If the members page is not open, the tap has no further effect than closing the pop-ups.
    if (const Ref<UI_Guild_Main_MembersPage_New> page = UI_Guild_Main_MembersPage_New::FindOpen()) {
        page->ShowFunctionWindow(UI_Guild_Main_MembersPage_New::GuildConsultant, playerID);
    }
}

// The rows of members

void GuildGroupExpandItem2::SetUp() {
    RegisterOnDataChange({this, &GuildGroupExpandItem2::OnDataChange_});
    MakeCells(GetNode(), DataCount, kGuildPlayerNormal, Player, PlayerSingle);
}

void GuildGroupExpandItem2::OnDataChange_(std::any data, int) {
    if (const auto* row = std::any_cast<Data>(&data)) ShowCells(row->data, Player, PlayerSingle);
}

void GuildGroupExpandItem4::SetUp() {
    RegisterOnDataChange({this, &GuildGroupExpandItem4::OnDataChange_});
    MakeCells(GetNode(), DataCount, kGuildPlayerLv4, Player, PlayerSingle);
}

void GuildGroupExpandItem4::OnDataChange_(std::any data, int) {
    if (const auto* row = std::any_cast<Data>(&data)) ShowCells(row->data, Player, PlayerSingle);
}

// The empty place of a chief

void GuildEmptyMemberItem::SetUp() {
    RegisterOnDataChange({this, &GuildEmptyMemberItem::OnDataChange_});
    noticeTable_ = Child("AssignButton/NoticeTable");
    noticeLabel_ = Child<ui::Label>("AssignButton/NoticeTable/NoticeLabel");
    Child("AssignButton")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &GuildEmptyMemberItem::OnClickAssign_});
}

void GuildEmptyMemberItem::OnDataChange_(std::any data, int) {
    const auto* row = std::any_cast<Data>(&data);
    if (!row) return;
    // Kept for the tap, which comes after the bind and reads this field instead of the entry.
    armyIndex_ = row->armyIndex;
    noticeLabel_->SetText(row->btnMsg);
    // The plus offers the naming, which is the leader's alone.
    if (const Ref<Node> plus = noticeTable_->Find("Icon"))
        plus->SetActive(GuildManager::IsJobLeader(GuildManager::GetSelfJob()));
    // Laid out last, because the new text and the plus being shown or hidden both change what the
    // table has to place.
    if (const Ref<ui::Table> table = noticeTable_->Find<ui::Table>(".")) table->Reposition();
}

void GuildEmptyMemberItem::OnClickAssign_() {
    // The place takes taps from everybody. The job is read afresh here, so a player who is not the
    // leader gets a message and no window, even if the plus was drawn under an earlier job.
    if (!GuildManager::IsJobLeader(GuildManager::GetSelfJob())) return Msg::Show(kNoAuthority);
    if (PopWindowManager::instance && PopWindowManager::instance->guildArmyManageWindow) {
        PopWindowManager::instance->guildArmyManageWindow->PopAssignChiefWindow(armyIndex_);
    }
}

// Registers the callback and prepares the list before adding the pools. The numbers that
// RegistPrefabPool returns identify the three row kinds, and the caller has to keep them; a field
// of -1 means that no pool was registered.
MemberListPools MemberListPools::SetUp(InfiniteScrollView2& list, InfiniteEntryCallback onRequestAll) {
    list.RegisterOnRequestAllDataChange(onRequestAll);
    list.SetUp();
    MemberListPools pools;
    pools.expand = list.RegistPrefabPool(LoadPart("prefabs/Guild/GuildExpandItem/GuildExpandItem"));
    pools.member = list.RegistPrefabPool(LoadPart("prefabs/Guild/GuildMemberItem/GuildMemberItem"));
    pools.empty = list.RegistPrefabPool(LoadPart("prefabs/Guild/GuildEmptyMemberItem/GuildEmptyMemberItem"));
    return pools;
}
