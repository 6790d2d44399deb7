/*
 * Binds the children of a requirement row and has it evaluated again about once a second. OnFrame
 * calls the derived class's RefreshCondition, which hands a text and a result to ShowCondition;
 * that sets the label, the stored state and the go button together.
 */
#include "client/research/conditions/Condition_Module_Base.h"

#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/research/conditions/ConditionLook.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/Time.h"

namespace {

constexpr TextId kLevel{782};
constexpr float kSecondsBetweenChecks = 1;

}  // namespace

void Condition_Module_Base::InitObjs() {
    if (!Icon) Icon = Child<ui::Sprite>("Icon");
    if (!Con_Name) Con_Name = Child<ui::Label>("Condition_Name");
    // A bound button means the click is already registered, so derived setters can call Init for
    // each new subject without registering it twice.
    if (Go_Btn) return;
    Go_Btn = Child("GO_btn");
    ConditionLook::CaptionGoButton(Go_Btn);
    Go_Btn->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &Condition_Module_Base::OnClickGO});
}

void Condition_Module_Base::SetStatusPass() {
    // The assignment inside the call stores the state and passes it on, so the getters agree with
    // what the row shows.
    ConditionLook::Show(bCheckOK = true, Con_Name, Go_Btn);
}

void Condition_Module_Base::SetStatusUnPass() {
    ConditionLook::Show(bCheckOK = false, Con_Name, Go_Btn);
}

std::string Condition_Module_Base::NameAndLevel(TextId name, int level) {
    return fmt::format("{} {}", Format::GetTextData(name), Format::Text(kLevel, level));
}

void Condition_Module_Base::ShowCondition(std::string_view text, bool met) {
    Con_Name->SetText(text);
    met ? SetStatusPass() : SetStatusUnPass();
}

Maybe<BuildData> Condition_Module_Base::ShowBuildingCondition(int buildingID) {
    Maybe<BuildData> row = SysPluginHome::GetBuildData(buildingID);
    // A row of level 3 is met at building level 3 or above, and not at 2.
    if (row)
        ShowCondition(NameAndLevel(row->m_NameID, row->m_BuildLV),
                      SysPluginHome::GetBuildingLV(row->m_BuildType) >= row->m_BuildLV);
    return row;
}

void Condition_Module_Base::OnFrame() {
    timeCnt += engine::Time::Delta();
    if (timeCnt < kSecondsBetweenChecks) return;
    // Starts from zero and drops the excess: with frames of 0.4 seconds the check runs every 1.2
    // seconds.
    timeCnt = 0;
    RefreshCondition();
}
