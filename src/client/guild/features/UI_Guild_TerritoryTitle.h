#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class UI_Guild_TerritoryItem;

/// The folding header of one section of the guild territory window, with its count, its under-construction and on-fire
/// markers and its table of rows. The bases, planets and stars have their rows in the scene; satellites get pooled
/// ones.
class UI_Guild_TerritoryTitle : public engine::Component {
public:
    enum ETitleCategory : int { Base, ResourcePlanet, Satellite, ResourceStart };
    struct TitleTexts {
        std::string title, description, count;
    };

    static constexpr std::string_view CONTENT_ITEM_PATH = "prefabs/Guild/4_GuildTerritory/ContentItem";

    /// Finds its parts, writes its texts, sets up its fixed rows and folds.
    void SetUp();
    void InitTitle();
    void InitItem();
    void SetExpanded(bool expanded);
    bool IsExpanded() const { return m_bExpanded; }
    void OnClick();
    void RegisterOnClick(Action<> action) { OnClick_ = std::move(action); }
    ETitleCategory Category() const { return TitleCategory; }

    void AddBase(const std::vector<GuildTerritoryBase>& bases);
    /// The pooled row, or none for a record that is not listed.
    Ref<Node> AddSatellite(const Maybe<GuildTerritorySatellite>& satellite);
    void AddResourcePlanet(const std::vector<GuildTerritoryResourcePlanet>& planets, int maxCount);
    void AddResourceStar(const Maybe<GuildTerritoryResourceStar>& stars);
    void Reposition();
    void SetInBuilding();
    void SetInFire();

    static TitleTexts GetTitleStr_Base();
    static TitleTexts GetTitleStr_ResourcePlanet();
    static TitleTexts GetTitleStr_Satellite();
    static TitleTexts GetTitleStr_ResourceStar();

    ETitleCategory TitleCategory = Base;

private:
    /// A building of the territory under construction: the title's building mark, and the row's state and progress.
    void ShowConstruction(const Ref<UI_Guild_TerritoryItem>& row, bool troopInside, uint32_t start, uint32_t reduced);

    Ref<Node> icon_Expand_, icon_Unexpand_, content_, m_StateBuild, m_StateFire;
    bool m_bExpanded = false;
    Action<> OnClick_;
    Ref<ui::Label> m_TitleLable, m_LableExpand, m_LableDescription;
    Ref<ui::Table> m_Table;

    FIELDS(TitleCategory);
};
ENUM_NAMES(UI_Guild_TerritoryTitle::ETitleCategory, Base, ResourcePlanet, Satellite, ResourceStart);
