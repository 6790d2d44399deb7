/*
 * Shows one troop as a row of the troop list, either with name, delete button and policy or with
 * the locked moving look. SetByTroopInfoPlugin fills the row and stores the troop id and list
 * index, which the later refreshes through Reread depend on. OnFixedStep polls the base war state,
 * switches defending troops in and out of the locked look, and rereads the troop on each step
 * while the row is moving. Init must run first, since it looks up the child nodes that the other
 * methods use.
 */
#include "client/fleet/troop_scene/list/Format_List_Module.h"

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troops/TroopPolicy.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(Format_List_Module);

namespace {

constexpr TextId kUnnamed{93}, kDefending{201020007}, kConfirmTitle{100005002}, kDeleteQuestion{900024};
constexpr float kBattlePoll = 0.25f;
constexpr int kInBattle = 2;

}  // namespace

void Format_List_Module::Init() {
    selected = Child("Selected");
    Format_StatusIcon = Child<ui::Sprite>("Format_StatusIcon");
    Format_Name = Child<ui::Label>("Format_Name");
    Btn_Delete = Child("Btn_Delete");
    Btn_Module = GetNode();
    Moving = Child("Moving");
    Format_Name_Mov = Child<ui::Label>("Moving/Format_Name_Mov");
    mov_process = Child<ui::ProgressBar>("Moving/ProgressBar");
    mov_label = Child<ui::Label>("Moving/mov_label");
    troop_policy = Child("TroopPolicy");
    ui::Listen(Btn_Delete).click = {this, &Format_List_Module::DeleteClick};
}

// Takes the troop by non-const reference because an empty name is filled in on the data itself:
// idx 2 gives a name ending in "#3". Without troop data the row stays unchanged.
void Format_List_Module::SetByTroopInfoPlugin(TroopInfo& _info, int idx) {
    if (!_info.troopinfo_plugin) return;
    TroopInfoPlugin& troop = *_info.troopinfo_plugin;
    _index = idx;
    if (troop.name.empty()) troop.name = Format::Fill("{0}#{1}", Format::GetTextData(kUnnamed), idx + 1);
    Format_Name->SetText(troop.name);
    Format_Name_Mov->SetText(troop.name);
    _troop_id = troop.troop_id;
    int state = troop.state;
    // Changes only the local copy: during a base war a defending troop is drawn as in battle,
    // while its stored state stays as it was.
    if (currBattleState == 1 && SysPluginShip::IsDefTroop(_troop_id)) state = kInBattle;
    troop_policy->SetActive(state == 0);
    if (state == 0) TroopPolicy::_SetTroopPolicy(troop_policy, troop.policy);
    Format_StatusIcon->SetSprite(Format_Manager::GetStatusIconSpriteNameByTroopState(state));
    // Can switch the moving look on but not off; going back to the normal look is left to
    // SetUnMoving.
    if (state != 0) SetToMoving();
}

void Format_List_Module::SetSelected() {
    selected->SetActive(true);
}

void Format_List_Module::UnSelected() {
    selected->SetActive(false);
}

bool Format_List_Module::IsSelected() const {
    return selected->IsActive();
}

void Format_List_Module::SetToMoving() {
    Format_Name->SetActive(false);
    Btn_Delete->SetActive(false);
    Moving->SetActive(true);
    Moving->Child("Lock")->SetActive(true);
    moving = true;
    if (const Ref<ui::Sprite> icon = Moving->Find<ui::Sprite>("Lock/Icon")) icon->UseNaturalSize();
}

void Format_List_Module::SetUnMoving() {
    Moving->SetActive(false);
    Moving->Child("Lock")->SetActive(false);
    moving = false;
    Format_Name->SetActive(true);
    Btn_Delete->SetActive(true);
}

void Format_List_Module::Reread() {
    TroopInfo info = Format_Manager::GetTroopInfoByID(_troop_id);
    Reshow(info);
}

// Keeps the stored index, so an unnamed troop does not change its number on a refresh.
void Format_List_Module::Reshow(TroopInfo& info) {
    SetByTroopInfoPlugin(info, _index);
}

void Format_List_Module::ShowDefTroop(bool show) {
    // Comes first because it may set the moving look itself; the lines after it have the last word
    // on the look and the labels.
    Reread();
    if (!show) return SetUnMoving();
    SetToMoving();
    mov_label->SetText(Format::GetTextData(kDefending));
    if (const Ref<ui::Label> title = Moving->Find<ui::Label>("Lock/Label_Title"))
        title->SetText(Format::GetTextData(kDefending));
    SetProcessValue(0);
}

void Format_List_Module::MovingUpdate() {
    // The look is reset before rereading, so a troop that is back in state 0 ends up unlocked, and
    // with moving false the refresh on each step stops.
    SetUnMoving();
    Reread();
}

void Format_List_Module::SetProcessValue(float _val) {
    mov_process->SetValue(_val);
}

void Format_List_Module::OnFixedStep() {
    battleTimer += engine::Time::kFixedStep;
    if (battleTimer >= kBattlePoll) {
        battleTimer = 0;
        // Must be set before ShowDefTroop, whose Reread uses it to choose the shown state.
        currBattleState = SysPluginPlayer::GetBaseWarInBattle();
        if (oldBattleState == 0 && currBattleState == 1 && SysPluginShip::IsDefTroop(_troop_id)) ShowDefTroop(true);
        // The end of the war resets the row without asking whether the troop defends; the start
        // applies to defending troops only.
        if (oldBattleState == 1 && currBattleState == 0) ShowDefTroop(false);
        oldBattleState = currBattleState;
    }
    if (moving) MovingUpdate();
}

void Format_List_Module::DeleteClick(Ref<Node>) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!PopWindowManager::instance) return;
    // Nothing is deleted here: Remove runs from the confirm callback and uses the _troop_id the
    // row holds at that moment.
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle),
                                                {Format::GetTextData(kDeleteQuestion)},
                                                {this, &Format_List_Module::Remove});
}

void Format_List_Module::Remove() {
    Format_Manager::Instance().RemoveTroop(_troop_id);
}
