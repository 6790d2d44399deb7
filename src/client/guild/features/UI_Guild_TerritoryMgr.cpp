/*
 * Fills the guild territory window and handles claiming its earnings. SetUp finds the parts and
 * calls SetData at once if the territory data is ready, or else when the query's event arrives.
 * SetData builds the resource amounts and then the sections for bases, satellites, planets and
 * stars. A repeating call refreshes the amounts from the shared territory manager each second. A
 * claim is sent on the click, but the effects and the clearing wait for its event. OnDisabled
 * drops the subscriptions and gives the added rows back.
 */
#include "client/guild/features/UI_Guild_TerritoryMgr.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "client/guild/features/GuildHint.h"
#include "client/guild/features/UI_Guild_TerritoryItem.h"
#include "client/guild/features/UI_Guild_TerritoryTitle.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/hud/gains/UI_AddResEffectCtrl.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_Guild_TerritoryMgr);

namespace {

constexpr TextId kTitle{208010003}, kClaim{100004005}, kEarnings{208040001}, kEarningsHint{208040002};
// These numbers are part of the node names under which ResoureceData finds its label and icon, so
// they must match the window's layout.
constexpr int kHelium = 1001, kIron = 1002, kGold = 1003, kDarkMatter = 1004;
constexpr std::string_view kCubes[] = {"Effect/Prefabs/fx_resource_01_cube", "Effect/Prefabs/fx_resource_02_cube",
                                       "Effect/Prefabs/fx_resource_03_cube", "Effect/Prefabs/fx_resource_04_cube"};
constexpr std::string_view kTrails[] = {"Effect/Prefabs/fx_resource_01_trail", "Effect/Prefabs/fx_resource_02_trail",
                                        "Effect/Prefabs/fx_resource_03_trail", "Effect/Prefabs/fx_resource_04_trail"};

GuildTerritoryUIManager& Territory() {
    return GuildTerritoryUIManager::Instance();
}

// The effect is switched off as soon as it is loaded and stays so until a claim shows it. A path
// that does not load gives an empty reference, which ShowClaimEffect checks.
Ref<Node> LoadEffect(std::string_view path) {
    const Ref<Node> effect = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (effect) effect->SetActive(false);
    return effect;
}

// Resource types run from 1 to 4 while the arrays start at 0, so each lookup takes one off after
// this check.
bool IsResourceType(int resType) {
    return resType >= 1 && resType <= 4;
}

}  // namespace

UI_Guild_TerritoryMgr::ResoureceData::ResoureceData(const Ref<Node>& window, int resourceNumber, int value, int addRate,
                                                    int valueMax)
    : m_value(value), m_addRate(addRate), m_valueMax(valueMax) {
    // The number appears twice in the path, once for the outer node and once after RESOURCE_PATH;
    // for helium both are 1001. The label and the icon differ only in the ending.
    const std::string number = std::to_string(resourceNumber);
    const std::string prefix = std::string(OBJ_PATH_1) + number + std::string(RESOURCE_PATH) + number;
    m_label = window->Find<ui::Label>(prefix + std::string(OBJ_PATH_2));
    m_IconObj = window->Find(prefix + std::string(OBJ_PATH_3));
    SetValue(value);
}

void UI_Guild_TerritoryMgr::ResoureceData::SetValue(int value) {
    m_value = value;
    SetTextIfPresent(m_label, Format::ValueFormat(value));
}

// Growth stops at the maximum: 95 with a rate of 10 and a maximum of 100 becomes 100.
void UI_Guild_TerritoryMgr::ResoureceData::AddValue() {
    SetValue(std::min(m_value + m_addRate, m_valueMax));
}

// Opening and closing

void UI_Guild_TerritoryMgr::SetUp() {
    for (size_t i = 0; i < fx_res_cube.size(); ++i) {
        fx_res_cube.at(i) = LoadEffect(kCubes[i]);
        fx_res_trail.at(i) = LoadEffect(kTrails[i]);
    }
    m_AddResEffectCtrl = Find<UI_AddResEffectCtrl>("ResEffectCtrl");
    for (size_t i = 0; i < m_AddResEffects.size(); ++i) {
        m_AddResEffects.at(i) = Find<UI_AddResEffect>("ResEffect/Effect" + std::to_string(i + 1));
    }
    GalaxyGuildAreaManager::Instance().BackupGuildID();

    titleCtrl_ = Child<UI_TitleController>("Panel_Main/Static/Top04");
    titleCtrl_->SetActive(true);
    titleCtrl_->RegisterOnBack({this, &UI_Guild_TerritoryMgr::BackPrevPage_});
    titleCtrl_->RegisterOnClose({this, &UI_Guild_TerritoryMgr::CloseGuildScene_});
    titleCtrl_->RegisterOnPromit(nullptr);
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText(Format::GetTextData(kTitle));

    claimButton = Child<UniversalButton>("Panel_Main/Top/Btn_Claim/UniversalButton");
    resourceLabel = Child<ui::Label>("Panel_Main/Top/Label_Resource");
    mainTable_ = Child<ui::Table>("Panel_Main/Panel_List/ScrollView/Table");
    m_infoBtn = Child("Panel_Main/Top/Btn_Info/BtnInfo");

    // When the data is ready the window is filled now and no event is needed. Otherwise
    // m_IsRegistCallback records the subscription, so that whichever comes first, the answer or
    // OnDisabled, removes it.
    if (Territory().CheckToSetUp()) return SetData();
    m_IsRegistCallback = true;
    Territory().QueryDataCompleteEvent -= {this, &UI_Guild_TerritoryMgr::QueryTerritoryDataCompleteCallback};
    Territory().QueryDataCompleteEvent += {this, &UI_Guild_TerritoryMgr::QueryTerritoryDataCompleteCallback};
    m_Awaited.Start(true);
}

void UI_Guild_TerritoryMgr::OnEnabled() {
    // Removing first keeps a single subscription when the window is enabled again; with two, one
    // claim would run ClaimData_Callback twice.
    Territory().TakeTerritoryEarningEvent -= {this, &UI_Guild_TerritoryMgr::ClaimData_Callback};
    Territory().TakeTerritoryEarningEvent += {this, &UI_Guild_TerritoryMgr::ClaimData_Callback};
}

void UI_Guild_TerritoryMgr::OnDisabled() {
    GuildManager::RegisterOnRecvQueryGuildConstruction(nullptr);
    GuildManager::RegisterOnRecvQueryGuildOwnBuilding(nullptr);
    if (m_IsRegistCallback) {
        Territory().QueryDataCompleteEvent -= {this, &UI_Guild_TerritoryMgr::QueryTerritoryDataCompleteCallback};
        m_IsRegistCallback = false;
    }
    Territory().TakeTerritoryEarningEvent -= {this, &UI_Guild_TerritoryMgr::ClaimData_Callback};
    // The pooled satellite rows go back while the window still knows them, and then the call
    // repeating each second is stopped.
    ClearDynamicAddedItem();
    CancelAllCalls();
}

void UI_Guild_TerritoryMgr::QueryTerritoryDataCompleteCallback() {
    // One answer ends the wait and fills the window. The subscription goes before SetData, so
    // later queries do not fill it again through this callback.
    m_Awaited.End();
    if (m_IsRegistCallback) {
        Territory().QueryDataCompleteEvent -= {this, &UI_Guild_TerritoryMgr::QueryTerritoryDataCompleteCallback};
    }
    m_IsRegistCallback = false;
    SetData();
}

void UI_Guild_TerritoryMgr::BackPrevPage_() {
    // Going back tells the opener and unloads just this scene, whereas closing leaves the guild
    // scene through GuildManager.
    OnClickBackBtn();
    FlowMgr::instance->UnLoadScene(Scene::GuildTerritory);
}

void UI_Guild_TerritoryMgr::CloseGuildScene_() {
    GuildManager::CloseGuildScene();
}

// Filling the window

std::vector<Ref<UI_Guild_TerritoryTitle>> UI_Guild_TerritoryMgr::Titles() const {
    // The sections are read from the table's children on each call, so nothing has to be kept in
    // step when the children change. Children without a title component are skipped.
    std::vector<Ref<UI_Guild_TerritoryTitle>> titles;
    for (const Ref<Node>& child : mainTable_->GetNode()->Children()) {
        if (const auto title = child->GetComponent<UI_Guild_TerritoryTitle>()) titles.push_back(title);
    }
    return titles;
}

void UI_Guild_TerritoryMgr::SetData() {
    // The titles must be set up before rows are put into them, and the rows of an earlier fill are
    // returned before new ones come, or the satellites would be listed twice.
    for (const Ref<UI_Guild_TerritoryTitle>& title : Titles()) {
        title->SetUp();
        title->RegisterOnClick({this, &UI_Guild_TerritoryMgr::ClickTitle});
    }
    ClearDynamicAddedItem();
    SetResourceArea();
    SetBaseData();
    SetSatelliteData();
    SetResourcePlanetData();
    SetResourceStarData();
    RePosition();
}

void UI_Guild_TerritoryMgr::SetResourceArea() {
    const Maybe<GuildTerritoryEarning> earning = Territory().GetTerritoryEarningData();
    claimButton->SetUp(ButtonEnum::BLUE, {this, &UI_Guild_TerritoryMgr::OnClaimButtonClick});
    claimButton->ShowText(Format::GetTextData(kClaim));
    if (m_infoBtn) m_infoBtn->GetOrAddComponent<ui::Button>()->onClick.Set({this, &UI_Guild_TerritoryMgr::OnClickInfo});
    resourceLabel->SetText(Format::GetTextData(kEarnings));

    // Without an earning record an empty one is shown. The list is built anew in the order helium,
    // iron, gold, dark matter, and the rest of the class relies on that order: type 3 is entry 2,
    // gold.
    const GuildTerritoryEarning shown = earning.Or({});
    m_ResourceDataList.clear();
    m_ResourceDataList.emplace_back(GetNode(), kHelium, shown.He3, shown.He3ChangeRate, shown.He3Max);
    m_ResourceDataList.emplace_back(GetNode(), kIron, shown.Iron, shown.IronChangeRate, shown.IronMax);
    m_ResourceDataList.emplace_back(GetNode(), kGold, shown.Gold, shown.GoldChangeRate, shown.GoldMax);
    m_ResourceDataList.emplace_back(GetNode(), kDarkMatter, shown.DarkMatter, shown.DarkMatterChangeRate,
                                    shown.DarkMatterMax);
    ShowClaimable();
    // SetData can run more than once, and without the cancel each run would leave another
    // repeating call behind.
    CancelCall(&UI_Guild_TerritoryMgr::RepeatPerSecond);
    CallRepeating(1, 1, &UI_Guild_TerritoryMgr::RepeatPerSecond);
}

void UI_Guild_TerritoryMgr::RepeatPerSecond() {
    // The amounts are read from the record each time, not counted up here, so the labels follow
    // the territory manager.
    if (m_ResourceDataList.size() < 4) return;
    // With no earning record the amounts show 0 rather than stay at what they were.
    const GuildTerritoryEarning earning = Territory().GetTerritoryEarningData().Or({});
    m_ResourceDataList.at(0).SetValue(earning.He3);
    m_ResourceDataList.at(1).SetValue(earning.Iron);
    m_ResourceDataList.at(2).SetValue(earning.Gold);
    m_ResourceDataList.at(3).SetValue(earning.DarkMatter);
    ShowClaimable();
}

bool UI_Guild_TerritoryMgr::AnythingToClaim() const {
    return std::ranges::any_of(m_ResourceDataList, [](const ResoureceData& r) { return r.Value() > 0; });
}

void UI_Guild_TerritoryMgr::ShowClaimable() {
    // The colour is only a sign; OnClaimButtonClick makes the same check again before sending.
    claimButton->SetStatus(AnythingToClaim() ? ButtonEnum::BLUE : ButtonEnum::GRAY);
}

void UI_Guild_TerritoryMgr::SetBaseData() {
    for (const Ref<UI_Guild_TerritoryTitle>& title : Titles()) {
        if (title->Category() != UI_Guild_TerritoryTitle::Base) continue;
        // Each of the four section fillers follows this pattern: open the section, lay out, add
        // the rows, close it, lay out again. After SetData every filled section is therefore
        // closed.
        title->SetExpanded(true);
        RePosition();
        title->AddBase(Territory().GetOwnedBaseData());
        title->SetExpanded(false);
        RePosition();
    }
}

void UI_Guild_TerritoryMgr::SetSatelliteData() {
    for (const Ref<UI_Guild_TerritoryTitle>& title : Titles()) {
        if (title->Category() != UI_Guild_TerritoryTitle::Satellite) continue;
        title->SetExpanded(true);
        RePosition();
        for (const GuildTerritorySatellite& satellite : Territory().GetSatelliteData()) {
            // Satellite rows are the ones added per record, so they are kept here for
            // ClearDynamicAddedItem. A row that could not be made is left out.
            if (const Ref<Node> row = title->AddSatellite(satellite)) m_DynamicAddedItem.push_back(row);
        }
        title->Reposition();
        RePosition();
        title->SetExpanded(false);
        RePosition();
    }
}

void UI_Guild_TerritoryMgr::SetResourcePlanetData() {
    for (const Ref<UI_Guild_TerritoryTitle>& title : Titles()) {
        if (title->Category() != UI_Guild_TerritoryTitle::ResourcePlanet) continue;
        title->SetExpanded(true);
        RePosition();
        // The maximum goes along with the owned planets, so the section gets both the planets and
        // the limit for them.
        title->AddResourcePlanet(Territory().GetOwnedResourcePlanetData(),
                                 GuildTerritoryUIManager::GetPlanetMaxCount());
        title->SetExpanded(false);
        RePosition();
    }
}

void UI_Guild_TerritoryMgr::SetResourceStarData() {
    for (const Ref<UI_Guild_TerritoryTitle>& title : Titles()) {
        if (title->Category() != UI_Guild_TerritoryTitle::ResourceStart) continue;
        title->SetExpanded(true);
        RePosition();
        title->AddResourceStar(Territory().GetResourceStarData());
        title->SetExpanded(false);
        RePosition();
    }
}

void UI_Guild_TerritoryMgr::RePosition() {
    // The sections lay out their own rows before the table that holds them lays out the sections.
    for (const Ref<UI_Guild_TerritoryTitle>& title : Titles()) title->Reposition();
    mainTable_->Reposition();
}

void UI_Guild_TerritoryMgr::ClickTitle() {
    // A click on a title can change how much room its section takes, so the whole table is laid
    // out again and not just that section.
    RePosition();
}

void UI_Guild_TerritoryMgr::ClearDynamicAddedItem() {
    // A node may be gone by now and is skipped. The list is emptied afterwards, so that a second
    // call, such as SetData after OnDisabled, does not return a row twice.
    for (const Ref<Node>& node : m_DynamicAddedItem) {
        if (!node) continue;
        if (const auto row = node->GetComponent<UI_Guild_TerritoryItem>()) row->OnRecovery();
    }
    m_DynamicAddedItem.clear();
}

// Claiming

void UI_Guild_TerritoryMgr::OnClaimButtonClick() {
    // Nothing to take, nothing to send.
    if (!AnythingToClaim()) return;
    // The amounts stay as they are until the claim's event reaches ClaimData_Callback, so a claim
    // without an answer changes nothing in the window.
    GuildTerritoryUIManager::TakeTerritoryEarning();
}

void UI_Guild_TerritoryMgr::ClaimData_Callback() {
    if (m_ResourceDataList.size() < 4) return;
    // The effects have to start before the amounts are cleared, because the amounts decide which
    // ones play: with 500, 0, 20 and 0, types 1 and 3 do.
    for (int resType = 1; resType <= 4; ++resType) {
        if (m_ResourceDataList.at(resType - 1).Value() > 0) ShowClaimEffect(resType);
    }
    for (ResoureceData& resource : m_ResourceDataList) resource.ClearValue();
    ShowClaimable();
}

void UI_Guild_TerritoryMgr::ShowClaimEffect(int resType) {
    if (!m_AddResEffectCtrl || !IsResourceType(resType)) return;
    const Ref<Node> cube = GetGatherCubeEffect(resType);
    const Ref<Node> trail = GetGatherTrailEffect(resType);
    const Ref<UI_AddResEffect> target = GetAddResEffect(resType);
    const Ref<Node> icon = GetStartPosObj(resType);
    // A resource plays its effect only with all four parts present; if one is missing it is
    // skipped, and the claim itself goes on.
    if (!cube || !trail || !target || !icon) return;
    m_AddResEffectCtrl->SetUp();
    // Both effects start at the resource's icon, and the trail also gets the target it belongs to.
    m_AddResEffectCtrl->ShowEffect(icon, cube, icon->Position(), resType);
    m_AddResEffectCtrl->ShowTrail(trail, icon->Position(), target);
}

Ref<Node> UI_Guild_TerritoryMgr::GetGatherCubeEffect(int resType) const {
    // Type 1 takes entry 0 and type 4 entry 3. A type outside that range gives an empty reference,
    // as in the two lookups below.
    return IsResourceType(resType) ? fx_res_cube.at(resType - 1) : Ref<Node>{};
}

Ref<Node> UI_Guild_TerritoryMgr::GetGatherTrailEffect(int resType) const {
    return IsResourceType(resType) ? fx_res_trail.at(resType - 1) : Ref<Node>{};
}

Ref<UI_AddResEffect> UI_Guild_TerritoryMgr::GetAddResEffect(int resType) const {
    return IsResourceType(resType) ? m_AddResEffects.at(resType - 1) : Ref<UI_AddResEffect>{};
}

Ref<Node> UI_Guild_TerritoryMgr::GetStartPosObj(int resType) const {
    // The list is empty until SetResourceArea has run, so its size is checked as well as the type.
    if (!IsResourceType(resType) || m_ResourceDataList.size() < 4) return nullptr;
    return m_ResourceDataList.at(resType - 1).GetObject();
}

void UI_Guild_TerritoryMgr::OnClickInfo() {
    GuildHint::Show(m_infoBtn, {SysPlugin::Sys_GetTextData(kEarningsHint)});
}
