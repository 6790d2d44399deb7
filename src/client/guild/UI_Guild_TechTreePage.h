#pragma once

#include <deque>
#include <vector>

#include "client/research/TechnologyManager.h"
#include "core_api/records/TechRecords.h"
#include "platform/scene/Component.h"

class Tech_Module;
class UI_Guild_TechInfo;
namespace ui {
class Grid;
class Label;
class Panel;
class ProgressBar;
class ScrollView;
class TextInput;
}  // namespace ui

/// The guild's technology tree: one page for each of the guild's technology types, with a cell for each technology in
/// rows of five, its status (locked, plain, upgradable or at its top), the page's progress, the lookup of a technology
/// by id, and the host of its information window. Cells are pooled across pages.
class UI_Guild_TechTreePage : public engine::Component {
public:
    /// The open page; read by the cells and the prerequisite rows.
    static inline Ref<UI_Guild_TechTreePage> instance;

    void SetUp();
    /// Reads the pages and builds the first.
    void Init();
    /// Nothing when the page already shows.
    void TechTreeSpawnByGather(int gather);
    void PopUpTechTreeSpawnByGather(const TechData& techData);
    void ShowGuildTechInfo(int group, int techID);
    /// None when the page has no cell of the group.
    Ref<Tech_Module> GetModuleByGroup(int group);
    Ref<Tech_Module> GetModuleByID(int ID);
    /// The cells in the row of five that holds the position.
    std::vector<Ref<Tech_Module>> GetModuleListByGroupPos(int targetPos);
    TechStatus CheckTechStatusByGroup(int group);
    void OnUpdateUIGuildTech(int isLvUp, int techID);
    void SetGuildTechScrollviewDepth(int depth);
    void SetGuildTechInfoDepth(int depth);
    /// The tech-id field's lookup.
    void OnClickShowTechInfo();

    int MinGather() const { return min_gather; }
    int CurrentGather() const { return current_gather; }
    const std::vector<Ref<Tech_Module>>& Cells() const { return tech_mod_list; }
    const std::vector<Ref<Node>>& Containers() const { return pos; }
    Ref<UI_Guild_TechInfo> Info() const { return guildTechInfo_; }

    Ref<Node> uiroot;
    Ref<Node> Tech_prefab;
    bool drawline = true;

private:
    void TechTreeUIInitByGather(int gather);
    void ApplyStatus(const Ref<Tech_Module>& cell, TechStatus status);
    Ref<Tech_Module> TakeCell(const Ref<Node>& container);
    void TechOnClick(const Ref<Tech_Module>& cell);

    int min_gather = 0, max_gather = 0, current_gather = 0;
    std::vector<TechData> tech_data_array;
    std::vector<Ref<Node>> pos;
    std::vector<Ref<Tech_Module>> tech_mod_list;
    std::deque<Ref<Tech_Module>> TechModulePool;
    Ref<Node> Tech_container_prefab;
    Ref<ui::Grid> tree_grid;
    Ref<ui::ScrollView> scrollview;
    Ref<ui::Panel> scrollColliderPanel;
    Ref<UI_Guild_TechInfo> guildTechInfo_;
    Ref<ui::TextInput> techIDInput_;
    Ref<ui::Label> tech_process_label, tech_process_value;
    Ref<ui::ProgressBar> tech_processBar;

    FIELDS(uiroot, Tech_prefab, drawline);
};
