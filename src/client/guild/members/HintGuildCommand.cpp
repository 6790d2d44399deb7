/*
 * Runs the two buttons of one row in a member's command bubble. SetUp makes the buttons, and
 * SetData stores the member's id and binds a command to each slot by its index. The command
 * handlers close the open pop-ups first and then work from MyID, so SetData must come before a
 * tap. Reinforcement takes the longest path: Cmd_Defence raises a veil, Reinforce builds the order
 * and asks for the page, and ShowReinforceInfoScene lowers the veil once that page has been
 * requested.
 */
#include "client/guild/members/HintGuildCommand.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/UI_Guild_Main_MembersPage_New.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/mail/MailManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(HintGuildCommand);

namespace {

constexpr std::string_view kButtonTemplate = "prefabs/Common/ButtonController/UniversalButton";
constexpr TextId kKickTitle{208100005}, kKickQuestion{208100008}, kCannotReceive{199000030};
constexpr TextId kReinforceClosed{201030017}, kBuildFirst{199000020}, kTransportsBusy{203100008};
// Command indexes are the bit positions of the member cell's Cmd_ masks: Cmd_Defence is 4, which
// is 1 << 2, so its index is 2.
constexpr int kKick = 0, kDefence = 2, kTransport = 3;
constexpr int kPortType = 111, kTransportTroop = 2;
// The veil while a member's base is looked up for a reinforcement, which the reinforcement's page ends as it shows,
// and no other part's. It outlives the hint, which closes as the command is chosen.
TimeoutManager::Waits g_Reinforcing;

Ref<UniversalButton> MakeButton(const Ref<Node>& holder) {
    const Ref<UniversalButton> button = AddPart(holder, kButtonTemplate)->Child<UniversalButton>("UniversalButton");
    button->SetUp();
    ShowAt(button->GetNode(), "BgSprite/large_deco01", false);
    ShowAt(button->GetNode(), "BgSprite/large_deco02", false);
    // The starting colour; BindSlot_ changes it for kick and SetAnimateState for a member who
    // cannot receive.
    button->SetStatus(ButtonEnum::BLUE);
    button->ShowText("");
    return button;
}

}  // namespace

void HintGuildCommand::SetUp() {
    Object1 = Child("Scale/Object1");
    Object2 = Child("Scale/Object2");
    universalButton1 = MakeButton(Object1);
    universalButton2 = MakeButton(Object2);
}

void HintGuildCommand::SetData(int64_t id, int cmd1, int cmd2) {
    playerName.clear();
    MyID = id;
    // Cleared up front because BindSlot_ returns early for a command of -1, which would leave the
    // former handler on the hidden button.
    universalButton1->OnClickBtn = nullptr;
    universalButton2->OnClickBtn = nullptr;
    BindSlot_(0, cmd1);
    BindSlot_(1, cmd2);
}

void HintGuildCommand::BindSlot_(int slot, int command) {
    const Ref<Node> holder = slot == 0 ? Object1 : Object2;
    const Ref<UniversalButton> button = Button(slot);
    holder->SetActive(command >= 0);
    if (command < 0) return;
    // One index picks both the handler and the caption, so the two tables must keep the order of
    // the Cmd_ bits. at() throws for an index past their end.
    const auto at = static_cast<size_t>(command);
    button->OnClickBtn = {this, CmdString.at(at)};
    button->ShowText(Format::GetTextData(BtnTextID.at(at)));
    // With the full mask of 63 the last row is (1, 0), so kick lands in the second slot and turns
    // red.
    if (command == kKick) button->SetStatus(slot == 0 ? ButtonEnum::YELLOW : ButtonEnum::RED);
    // Comes last, because it may replace the handler and the colour that were just set.
    SetAnimateState(MyID, command, button);
}

void HintGuildCommand::SetAnimateState(int64_t id, int command, const Ref<UniversalButton>& button) {
    const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberData(id);
    // Concerns defence and transport alone, and only a known member whose Status is not 0;
    // otherwise the button keeps its binding.
    if (!member || !button || (command != kDefence && command != kTransport) || member->Status == 0) return;
    // The grey button still takes taps, but answers with a message instead of running the command.
    button->OnClickBtn = &HintGuildCommand::NotAnimateStateMsg;
    button->SetStatus(ButtonEnum::GRAY);
}

void HintGuildCommand::NotAnimateStateMsg() {
    Msg::Show(kCannotReceive);
}

void HintGuildCommand::Cmd_Kick() {
    PopWindowManager::instance->CloseAllPop();
    // The member may have left since the bubble opened.
    const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberData(MyID);
    if (!member) return;
    // Nothing is kicked yet: the confirm callback does that, with the id still held in MyID.
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kKickTitle),
                                                {Format::Text(kKickQuestion, std::string(member->name))},
                                                {this, &HintGuildCommand::OnClickKickConfirm});
}

void HintGuildCommand::OnClickKickConfirm() {
    GuildManager::KickGuildMember(MyID);
}

void HintGuildCommand::Cmd_Modify() {
    PopWindowManager::instance->CloseAllPop();
    if (const Ref<UI_Guild_Main_MembersPage_New> page = UI_Guild_Main_MembersPage_New::FindOpen()) {
        page->ShowFunctionWindow(UI_Guild_Main_MembersPage_New::GuildOwner, MyID);
    }
}

void HintGuildCommand::Cmd_Defence() {
    PopWindowManager::instance->CloseAllPop();
    // Checked before the veil goes up, so a member who has left raises none.
    if (!SysPluginGuild::GetGuildMemberData(MyID)) return;
    g_Reinforcing.Start(true);
    ReinforceInfoMgr::RegisterOnCloseReinforceInfoScene(&HintGuildCommand::OnCloseReinforceInfoScene);
    Reinforce();
}

void HintGuildCommand::OnCloseReinforceInfoScene() {
    Msg::Show(kReinforceClosed);
}

void HintGuildCommand::Reinforce() {
    const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberData(MyID);
    // The member is looked up again for the map position. Cmd_Defence has already started the
    // veil, so this early exit has to end it.
    if (!member) return g_Reinforcing.End();
    // Order and base describe the same target twice: the order carries its type, id and map place,
    // the base its player id, name and coordinates.
    const auto order = MakeShared<FreeGoInfo>();
    order->m_TargetObjectType = ObjectType::PLAYER_BASE;
    order->m_TargetID = MyID;
    order->m_TargetMapInfo = UserMapInfo(member->map_id, member->map_x, member->map_y);
    order->m_FreeGoState = FreeGoState::GO_HOME;
    MapPlayerData base;
    base.player_id = MyID;
    base.player_name = member->name.str();
    base.map_x = member->map_x;
    base.map_y = member->map_y;
    if (!GalaxyMain::instance) {
        // The map opens on the page with a veil of its own.
        g_Reinforcing.End();
        FlowMgr::instance->CloseAllUI(true);
        if (MainUIMgr::instance) MainUIMgr::instance->ShowReinforceInfo(order, base);
        return;
    }
    GalaxyMain::instance->ChangeView(UserMapInfo(member->map_id, member->map_x, member->map_y), true);
    // Registered before the detection starts, so that its result finds the callback; the veil
    // stays up until that callback runs.
    ReinforceInfoMgr::RegisterOnShowReinforceInfoSceneCallback(&HintGuildCommand::ShowReinforceInfoScene);
    ReinforceInfoMgr::Instance().DetectShowNormalReinforceScene(*order, base);
}

void HintGuildCommand::ShowReinforceInfoScene(Shared<ReinforceInfo> info) {
    // The display mode is set before the page receives the record, and the veil ends only after
    // the page was asked to show.
    info->m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NORMAL;
    FlowMgr::instance->ShowReinforceInfoScene(info);
    g_Reinforcing.End();
}

void HintGuildCommand::Cmd_Transport() {
    PopWindowManager::instance->CloseAllPop();
    // With a total below 1 the command ends here. The message names the building of type 111, and
    // without data for that building nothing is shown.
    if (SysPluginGuild::GetTransportTotal() < 1) {
        if (const Maybe<BuildData> port = SysPluginHome::GetBuildDataByType(kPortType)) {
            Msg::Show(Format::Text(kBuildFirst, SysPlugin::Sys_GetTextData(TextId{port->m_NameID})));
        }
        return;
    }
    if (SysPluginShip::GetTroopTypeCount(kTransportTroop) > 1 && SysPluginGuild::GetTransportIdleTroopID() < 1) {
        return Msg::Show(kTransportsBusy);
    }
    // Without a main UI the scene loads with an empty finish callback, so no method is bound to a
    // missing object.
    FlowMgr::instance->LoadScene(
        Scene::Transport, nullptr,
        MainUIMgr::instance ? SceneCallback{MainUIMgr::instance, &MainUIMgr::SceneFinish} : SceneCallback{});
    // The target is passed on through the shared guild data, not as an argument of the scene load.
    GuildManager::data.selected_player_id = MyID;
}

void HintGuildCommand::Cmd_Mail() {
    PopWindowManager::instance->CloseAllPop();
    // The name is the one given through SetPlayerName; it is not looked up from the id.
    MailManager::Instance().OpenSendMailScene(playerName, MyID);
}

void HintGuildCommand::Cmd_Info() {
    PopWindowManager::instance->CloseAllPop();
    LordInfoMgr::Instance();
    // The profile's player is handed over in a static field, set before the scene load is
    // requested.
    LordInfoNewMgr::PlayerID = MyID;
    FlowMgr::instance->LoadScene(Scene::LordInfo);
}
