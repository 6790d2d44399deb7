/*
 * Shows one skill in the table and reports a tap on it. The owner calls Init to bind the widgets,
 * then SetSkillDataAndType, then InitUI, which turns the stored skill into texts, icon and layout.
 * A locked slot gets SetLock after that, because InitUI switches the description back on. The
 * stored skill and slot type are also what the tap callback receives.
 */
#include "client/captains/legacy_window/Hero_SkillTableRow_Module.h"

#include "client/captains/legacy_window/SkillInfoMgr.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Hero_SkillTableRow_Module);

namespace {

constexpr std::string_view kSkillAtlases = "Icons/HeroSkill";

}  // namespace

void Hero_SkillTableRow_Module::Init() {
    skill_icon = Child<ui::Sprite>("skill_icon");
    skill_name = Child<ui::Label>("skill_name");
    skill_desc = Child<ui::Label>("skill_desc");
    Btn_info = Find("Btn_info");
    Lock = Child("Lock");
    lock_label = Child<ui::Label>("Lock/lock_label");
    Lock->SetActive(false);
    // The whole row listens for the tap, not just Btn_info.
    ui::Listen(GetNode()).click = {this, &Hero_SkillTableRow_Module::Info_Click};
}

void Hero_SkillTableRow_Module::SetSkillDataAndType(Maybe<SkillData> skill, int type) {
    skill_data = std::move(skill);
    skill_type = type;
}

void Hero_SkillTableRow_Module::InitUI() {
    // Without a skill the row keeps its present texts, icon and layout.
    if (!skill_data) return;
    SetSkillName(SysPlugin::Sys_GetTextData(TextId{skill_data->m_NameID}));
    SetSkillDescName(SkillInfoMgr::Instance()->GetOneSkillDescription(*skill_data).Or(""));
    SetSprite(skill_data->m_IconName);
    RefreshSkillShowMode();
}

// The argument names only the sprite; the atlas comes from the stored skill, so
// SetSkillDataAndType has to come first.
void Hero_SkillTableRow_Module::SetSprite(std::string_view iconName) {
    if (!skill_data) return;
    const Ref<ui::Atlas> atlas = ResourcesLoader::Instance()->GetAssetObject<ui::Atlas>(
        engine::Compose("{0}/{1}", kSkillAtlases, std::string_view(skill_data->m_IconAtlas)));
    skill_icon->SetAtlas(atlas);
    skill_icon->SetSprite(atlas ? iconName : "");
}

void Hero_SkillTableRow_Module::SetSkillName(std::string_view name) {
    skill_name->SetText(name);
}

void Hero_SkillTableRow_Module::SetSkillDescName(std::string_view text) {
    skill_desc->SetText(text);
}

// Disables the widgets but leaves their contents, so the row still has its skill for a tap. Only
// Init hides the lock again.
void Hero_SkillTableRow_Module::SetLock() {
    Lock->SetActive(true);
    skill_icon->SetEnabled(false);
    skill_name->SetEnabled(false);
    skill_desc->SetEnabled(false);
}

void Hero_SkillTableRow_Module::SetLockLabel(std::string_view text) {
    lock_label->SetText(text);
}

// The battle slots show only the effect; the permanent ones their icon and name beside it.
void Hero_SkillTableRow_Module::RefreshSkillShowMode() {
    const bool isBattle = skill_type >= CaptainData::SLG && skill_type <= CaptainData::SKILL3;
    const bool isPermanent = skill_type >= CaptainData::MASTERY1 && skill_type <= CaptainData::MASTERY3;
    // A type in neither range leaves visibility and position as they are.
    if (!isBattle && !isPermanent) return;
    skill_icon->SetEnabled(isPermanent);
    skill_name->SetEnabled(isPermanent);
    skill_desc->SetEnabled(true);
    // The description starts 63 units further left when no icon stands beside it.
    skill_desc->GetNode()->SetLocalPosition(isPermanent ? Vec3(-156, -17, 0) : Vec3(-219, -5, 0));
}

void Hero_SkillTableRow_Module::Info_Click() {
    if (!info_click) return;
    Taps::PlayConfirm();
    // The skill may be empty here, so the receiver has to check it.
    info_click(skill_data, skill_type);
}
