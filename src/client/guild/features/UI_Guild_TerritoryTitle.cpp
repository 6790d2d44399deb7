/*
 * Drives one folding section of the territory window. TitleCategory picks the texts and lets the
 * base, planet and star calls act only on their own section. SetUp finds the parts and must run
 * before the Add methods, which do nothing without the table it looks up. Bases, planets and stars
 * fill rows that already stand in the scene, while each listed satellite takes a row from the
 * object pool. The Flag bits of a record choose the row's status, and a building under
 * construction or on fire also lights a mark on the header.
 */
#include "client/guild/features/UI_Guild_TerritoryTitle.h"

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/guild/features/UI_Guild_TerritoryItem.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_Guild_TerritoryTitle);

namespace {

constexpr TextId kBasesTitle{500020003}, kBasesNote{208040004}, kPlanetsTitle{208040007}, kPlanetsNote{208040008},
    kSatellitesTitle{500020004}, kSatellitesNote{208040006}, kStarsTitle{208040009}, kStarsNote{208040010};
constexpr int kBaseRows = 3, kPlanetRows = 4, kStarRows = 4;
// Bits of a record's Flag, which can be set together, so the order of the tests decides what
// shows. A base with Flag 5 (1 + 4) appears as under construction, not as on fire, because
// kConstructing is tested first.
constexpr unsigned kConstructing = 1, kValid = 2, kOnFire = 4, kUnlisted = 8;

GuildTerritoryUIManager& Territory() {
    return GuildTerritoryUIManager::Instance();
}

// The map comes from the player's own map info, since the callers pass no more than X and Y.
// Without that info the map id is 0.
UserMapInfo OwnMapAt(int x, int y) {
    const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo();
    return UserMapInfo(own ? own->map_id : 0, x, y);
}

/// The first rows of a table that carry a territory row, up to `count`.
std::vector<Ref<UI_Guild_TerritoryItem>> FixedRows(const Ref<ui::Table>& table, int count) {
    std::vector<Ref<UI_Guild_TerritoryItem>> rows;
    // All or nothing: a table with fewer than `count` children gives no rows at all, so the
    // callers' loops simply do not run.
    if (!table || table->GetNode()->ChildCount() < count) return rows;
    for (int i = 0; i < count; ++i) {
        if (const auto row = table->GetNode()->ChildAt(i)->GetComponent<UI_Guild_TerritoryItem>()) rows.push_back(row);
    }
    return rows;
}

}  // namespace

void UI_Guild_TerritoryTitle::SetUp() {
    icon_Expand_ = Find("Icon_Expand");
    icon_Unexpand_ = Find("Icon_Unexpand");
    content_ = Find("Content");
    m_StateBuild = Find("State/Build");
    m_StateFire = Find("State/Fire");
    m_TitleLable = Find<ui::Label>("Label_Title");
    m_LableExpand = Find<ui::Label>("Label_Expand");
    m_LableDescription = Find<ui::Label>("Content/Label_Description");
    m_Table = Find<ui::Table>("Content/Table");
    // Both marks start hidden. The Add methods turn them on and never off, so running SetUp again
    // is what resets them.
    ShowIfPresent(m_StateBuild, false);
    ShowIfPresent(m_StateFire, false);
    GetOrAddComponent<ui::Button>()->onClick.Set({this, &UI_Guild_TerritoryTitle::OnClick});
    InitTitle();
    InitItem();
    SetExpanded(false);
}

// The counts are read from the territory manager at this moment and do not follow later changes;
// call this again to refresh them. TitleCategory must be set beforehand, and a value outside the
// four leaves all three texts empty.
void UI_Guild_TerritoryTitle::InitTitle() {
    TitleTexts texts;
    switch (TitleCategory) {
        case Base: texts = GetTitleStr_Base(); break;
        case ResourcePlanet: texts = GetTitleStr_ResourcePlanet(); break;
        case Satellite: texts = GetTitleStr_Satellite(); break;
        case ResourceStart: texts = GetTitleStr_ResourceStar(); break;
    }
    SetTextIfPresent(m_TitleLable, texts.title);
    SetTextIfPresent(m_LableDescription, texts.description);
    SetTextIfPresent(m_LableExpand, texts.count);
}

void UI_Guild_TerritoryTitle::InitItem() {
    if (!m_Table) return;
    for (const Ref<Node>& child : m_Table->GetNode()->Children()) {
        if (const auto row = child->GetComponent<UI_Guild_TerritoryItem>()) row->SetUp();
    }
}

UI_Guild_TerritoryTitle::TitleTexts UI_Guild_TerritoryTitle::GetTitleStr_Base() {
    // The 3 is the same number as kBaseRows, so a change to one needs the other. With two bases
    // owned the text is "2/3".
    return {Format::GetTextData(kBasesTitle), Format::GetTextData(kBasesNote),
            std::to_string(Territory().GetOwnedBaseCount()) + "/3"};
}

UI_Guild_TerritoryTitle::TitleTexts UI_Guild_TerritoryTitle::GetTitleStr_ResourcePlanet() {
    return {Format::GetTextData(kPlanetsTitle), Format::GetTextData(kPlanetsNote),
            std::to_string(Territory().GetOwnedResourcePlanetCount()) + "/" +
                std::to_string(GuildTerritoryUIManager::GetPlanetMaxCount())};
}

UI_Guild_TerritoryTitle::TitleTexts UI_Guild_TerritoryTitle::GetTitleStr_Satellite() {
    return {Format::GetTextData(kSatellitesTitle), Format::GetTextData(kSatellitesNote),
            std::to_string(Territory().GetOwnedSatelliteCount()) + "/" +
                std::to_string(Territory().GetOwnedSatelliteMaxCount())};
}

UI_Guild_TerritoryTitle::TitleTexts UI_Guild_TerritoryTitle::GetTitleStr_ResourceStar() {
    return {Format::GetTextData(kStarsTitle), Format::GetTextData(kStarsNote),
            std::to_string(Territory().GetOwnedResourceStarCount())};
}

void UI_Guild_TerritoryTitle::SetExpanded(bool expanded) {
    // If one of the three parts is missing, nothing changes, m_bExpanded included, so the flag
    // never disagrees with what is on screen.
    if (!icon_Expand_ || !icon_Unexpand_ || !content_) return;
    icon_Expand_->SetActive(expanded);
    icon_Unexpand_->SetActive(!expanded);
    content_->SetActive(expanded);
    m_bExpanded = expanded;
}

void UI_Guild_TerritoryTitle::OnClick() {
    // The section folds or unfolds before the registered action runs, so a listener that asks
    // IsExpanded or lays out the window again sees the new state.
    SetExpanded(!m_bExpanded);
    OnClick_();
}

void UI_Guild_TerritoryTitle::Reposition() {
    if (m_Table) m_Table->Reposition();
}

void UI_Guild_TerritoryTitle::SetInBuilding() {
    ShowIfPresent(m_StateBuild, true);
}

void UI_Guild_TerritoryTitle::SetInFire() {
    ShowIfPresent(m_StateFire, true);
}

void UI_Guild_TerritoryTitle::ShowConstruction(const Ref<UI_Guild_TerritoryItem>& row, bool troopInside, uint32_t start,
                                               uint32_t reduced) {
    SetInBuilding();
    row->SetStatus(troopInside ? UI_Guild_TerritoryItem::OnBuildingJoin : UI_Guild_TerritoryItem::OnBuildingNotJoin);
    row->SetProgress(start, reduced);
}

// Goes through the fixed rows and looks for each row's object id among the bases. A row with a
// matching record shows that building's state; a row without one shows whether a base can be built
// there. Records whose id fits no row are passed over.
void UI_Guild_TerritoryTitle::AddBase(const std::vector<GuildTerritoryBase>& bases) {
    if (TitleCategory != Base) return;
    for (const Ref<UI_Guild_TerritoryItem>& row : FixedRows(m_Table, kBaseRows)) {
        bool matched = false;
        for (const GuildTerritoryBase& base : bases) {
            // The search does not stop at a match, so if two records share an id, the later one
            // sets the row's final status and location.
            if (base.ObjDataId != row->GetObjID()) continue;
            matched = true;
            row->SetBuildingInfo(OwnMapAt(base.X, base.Y));
            if (base.Flag & kConstructing) {
                ShowConstruction(row, base.HasTroopInside, base.ConstructionStart, base.ConstructionReduced);
                row->SetLabelName();
            } else if (base.Flag & kOnFire) {
                SetInFire();
                row->SetStatus(UI_Guild_TerritoryItem::Fired);
                row->SetDurability(base.Hp, base.MaxHp);
            } else {
                row->SetStatus(UI_Guild_TerritoryItem::Normal);
                row->SetDurability(base.Hp, base.MaxHp);
            }
            row->SetLocation(base.X, base.Y);
        }
        // No record means the base is not built: the row itself answers whether it can be, and
        // shows CanBuild or Locked.
        if (!matched) {
            row->SetStatus(row->CheckIfCanBuild() ? UI_Guild_TerritoryItem::CanBuild : UI_Guild_TerritoryItem::Locked);
        }
    }
}

Ref<Node> UI_Guild_TerritoryTitle::AddSatellite(const Maybe<GuildTerritorySatellite>& satellite) {
    // Nothing is taken from the pool before these checks, so a missing or unlisted record, or a
    // missing table, leaves no row behind.
    if (!satellite || (satellite->Flag & kUnlisted) || !m_Table) return nullptr;
    const Ref<Node> node =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(CONTENT_ITEM_PATH, m_Table->GetNode(), true, true);
    if (!node) return nullptr;
    const Ref<UI_Guild_TerritoryItem> row = node->GetComponent<UI_Guild_TerritoryItem>();
    // The node is returned even without a row component, so the caller still holds the object
    // taken from the pool.
    if (!row) return node;
    row->SetBuildingInfo(OwnMapAt(satellite->X, satellite->Y));
    row->SetCategoryToSatellite();
    row->SetLabelName();
    row->SetIcon();
    if (satellite->Flag & kConstructing) {
        ShowConstruction(row, satellite->HasTroopInside, satellite->ConstructionStart, satellite->ConstructionReduced);
    } else if (satellite->Flag & kOnFire) {
        SetInFire();
        row->SetStatus(UI_Guild_TerritoryItem::Fired);
        row->SetDurability(satellite->Hp, satellite->MaxHp);
    } else if (!(satellite->Flag & kValid)) {
        // Reached when the satellite is neither under construction nor on fire. Flag 0 gives
        // InValid, while Flag 4 has already shown Fired although kValid is unset there too.
        row->SetStatus(UI_Guild_TerritoryItem::InValid);
        row->SetDurability(satellite->Hp, satellite->MaxHp);
    }
    row->SetLocation(satellite->X, satellite->Y);
    return node;
}

// Works row by row as AddBase does, but has no on-fire state, shows the remaining resource instead
// of durability, and respects a limit on the number of planets.
void UI_Guild_TerritoryTitle::AddResourcePlanet(const std::vector<GuildTerritoryResourcePlanet>& planets,
                                                int maxCount) {
    if (TitleCategory != ResourcePlanet) return;
    for (const Ref<UI_Guild_TerritoryItem>& row : FixedRows(m_Table, kPlanetRows)) {
        bool matched = false;
        for (const GuildTerritoryResourcePlanet& planet : planets) {
            if (planet.ObjDataId != row->GetObjID()) continue;
            matched = true;
            row->SetBuildingInfo(OwnMapAt(planet.X, planet.Y));
            if (planet.Flag & kConstructing) {
                ShowConstruction(row, planet.HasTroopInside, planet.ConstructionStart, planet.ConstructionReduced);
            } else {
                row->SetStatus(UI_Guild_TerritoryItem::Normal);
                row->SetRemainderAmount(planet.RemainingResource);
            }
            row->SetLocation(planet.X, planet.Y);
        }
        if (matched) continue;
        // At the limit the free rows are not asked whether they can be built. With maxCount 2 and
        // two planets, the other two of the four rows show UnlockedCantBuild; with one planet, the
        // other three each show CanBuild or Locked.
        if (static_cast<int>(planets.size()) >= maxCount) {
            row->SetStatus(UI_Guild_TerritoryItem::UnlockedCantBuild);
        } else {
            row->SetStatus(row->CheckIfCanBuild() ? UI_Guild_TerritoryItem::CanBuild : UI_Guild_TerritoryItem::Locked);
        }
    }
}

void UI_Guild_TerritoryTitle::AddResourceStar(const Maybe<GuildTerritoryResourceStar>& stars) {
    if (TitleCategory != ResourceStart || !stars) return;
    // The order here is the order of the rows in the scene: helium-3, iron, gold, dark matter. The
    // array needs at least kStarRows entries, because each row takes the rate at its own index.
    const int rates[] = {stars->He3ChangeRate, stars->IronChangeRate, stars->GoldChangeRate,
                         stars->DarkMatterChangeRate};
    const std::vector<Ref<UI_Guild_TerritoryItem>> rows = FixedRows(m_Table, kStarRows);
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetStarOutput(rates[i]);
}
