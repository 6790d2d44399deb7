#pragma once

#include <vector>

#include "core_api/records/TechRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class TechMenu_Module;

/// The research menu: one entry for each technology category, with the share of it researched. It is also the switch
/// through which the window's category tabs open a tree. Entry i opens page 101 + i and counts the progress of page
/// i + 1.
class TechMenu_mgr : public engine::Component {
public:
    static constexpr int gather_num = 6;

    void Init();
    /// As a tap on the entry; nothing for an index beyond them.
    void SetMenu(int index);
    /// Opens the page of a group and, when asked, its research window.
    void SetOnclickTech(int techGroup, bool bShowResearchPage);
    void ReCountProgress();
    Ref<TechMenu_Module> GetMenuModuleByGather(int gather) const;
    Ref<Node> GetTechMenuUIObj(int techID) const;
    /// The share of the page's highest levels that the player holds.
    static float ProgressOfPage(int page);

    Ref<Node> Menu_prefab;
    std::vector<Color> topcol_list;

private:
    void OnClickMenu(int index);

    Ref<Node> grid;
    std::vector<Ref<Node>> menu_list;
    std::vector<Maybe<TechTypeData>> gather_list;
    FIELDS(Menu_prefab, topcol_list);
};
