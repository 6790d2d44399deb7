#pragma once

#include <deque>
#include <vector>

#include "client/research/TechnologyManager.h"
#include "platform/scene/Component.h"

class TechMenu_mgr;
class Tech_Module;
class UI_TechMaxLV_Page;
class UI_Tech_Info_Page;
class UI_Tech_Tree_Page;
class UI_Tech_Window;
class UI_TitleController;
class PopSpeedup;

/// The window of the home technologies (scene "UI/Scenes/Tech"): the category menu, the tree of one page of a
/// category, the level table and the page of a finished technology. Whoever loads the scene calls Init; a window that
/// was loaded by another way sets itself up before its first frame, and Init does its work once.
///
/// A cell is keyed by the level it shows: the level held, or the first level of a group not begun. The running research
/// counts down under the queue timer's key (TECH, id), which the research window takes over while it shows that
/// research; each close of the research window gives it back through ResearchingInit.
class UI_Tech_Mgr : public engine::Component {
public:
    /// The window that last ran Init; every part of the research screens reaches the window through it.
    static inline Ref<UI_Tech_Mgr> instance;
    /// The category tab the window opens on; it keeps its value between openings.
    static inline int initTechDataTab = 0;
    static constexpr std::string_view OrangeText = "ffb005";
    static constexpr std::string_view NormalLevelText = "bfdbdc";

    void Init();
    /// Reads the running research again and shows its countdown, or hides the research bar.
    void ResearchingInit();
    void OpenTechUI(int gather, int page);
    /// Builds the cells of a page; nothing when it is the page shown.
    void TechUIInit(int gather, int page);
    /// After a research ended or was finished early.
    void UpgradeUIByID(int ID);
    void SetTimer(int maxtime, int64_t id);
    void TechSequencePerMiliSec(int64_t type, int64_t id, float time);
    /// The core's notice of the end does the work.
    void TechSequenceComplete(int64_t /*type*/, int64_t /*id*/) {}
    /// Cancels a research and, when the request went out, closes its bars and countdowns at once.
    bool CancelResearch(int ID);
    void SpeedResearch(int ID);
    void ResearchWindowFree();
    void ResearchWindowClose();
    void ResearchWindowItemUsed();
    void ResearchWindowGemUsed();

    void RegisterOnSpeedResearchLoaded(Action<> action) { OnSpeedResearchLoaded_ = std::move(action); }
    void RegisterOnSpeedResearchItemUsed(Action<> action) { OnSpeedResearchItemUsed_ = std::move(action); }
    void RegisterOnSpeedResearchGemUsed(Action<> action) { OnSpeedResearchGemUsed_ = std::move(action); }
    void RegisterOnSpeedResearchClose(Action<> action) { OnSpeedResearchClose_ = std::move(action); }
    void RegisterOnSpeedResearchFree(Action<> action) { OnSpeedResearchFree_ = std::move(action); }
    void ClearSpeedResearchActions();
    /// The research queue emptied early: the bar and the cells show the tree as it is again.
    void OnResearchCancelled();
    void SeqChangeNotifyResp(int type, int id);

    /// As a tap on the group's cell of the page shown; nothing when it has none.
    void OpenTechWindowByTechGroup(int group);
    void OpenInfoTable(int group);
    /// Shows the level table as it was last filled.
    void OpenInfoPage();
    void CloseClick();
    /// The window keeps nothing of these lists.
    void SetFrontBuildList(std::vector<int> /*buildings*/) {}
    void SetFrontTechList(std::vector<int> /*technologies*/) {}

    int GetCurrentGather() const { return _currentgather; }
    int GetCurrentSubGather() const { return _currentsubgather; }
    int CurrentWindowID() const { return _currentWindowID; }
    static bool CheckUpgradable(const TechData& data);

    // The tree

    void CheckSubGather(int gather);
    void MyTechInit(int gather, int page);
    TechStatus CheckTechStatusByGroup(int group);
    /// By the level shown, else by the group; none when the page has no such cell.
    Ref<Tech_Module> GetModuleByID(int ID) const;
    Ref<Tech_Module> GetModuleByGroup(int group) const;
    bool ModuleInCurrentPage(int id) const { return static_cast<bool>(GetModuleByID(id)); }
    /// The cells of the row of five positions that holds `targetPos`, in page order.
    std::vector<Ref<Tech_Module>> GetModuleListByGroupPos(int targetPos) const;
    const std::vector<Ref<Tech_Module>>& CurrentModules() const { return CurrentSubGatherModule; }
    void OnClickSubGather(int index);

    Ref<TechMenu_mgr> Tech_Menu_Page;
    Ref<UI_Tech_Tree_Page> Tech_Tree_Page;
    Ref<UI_Tech_Info_Page> Tech_Info_Page;
    Ref<UI_TechMaxLV_Page> Tech_MaxLV_Page;
    /// The pop-up of one technology, which no flow opens; it is set up with the window.
    Ref<UI_Tech_Window> Tech_Window_Page;
    Ref<Node> TechPrefab;
    bool drawline = true;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void OnClickTab_(int tabIndex, int value);
    void techOnClick(Ref<Tech_Module> cell);
    void CloseUI_Tech_Window(int techID, int result);
    void CloseUI_Tech_WindowOnly(int techID, int /*result*/) { UpgradeUIByID(techID); }
    void ShowMenuPage();
    void SetUpTabs();
    void ShowCellState(const Ref<Tech_Module>& cell);
    void ShowCellState(int techId);
    Ref<Tech_Module> TakeCell(const Ref<Node>& slot);
    void OnSpeedUpShown(Ref<PopSpeedup> popUp);
    Task RevealPage();

    Ref<UI_TitleController> top;
    Ref<Node> Tech_container_prefab;
    std::vector<Ref<Node>> pos;
    std::vector<int> CurrentSubGatherTechID;
    std::vector<Ref<Tech_Module>> CurrentSubGatherModule;
    std::deque<Ref<Tech_Module>> TechModulePool;
    std::vector<int64_t> seqtimer_list;
    int _currentgather = 0;
    int _currentsubgather = 0;
    int _currentWindowID = 0;
    int m_SpeedID = 0;
    bool m_Initialised = false;
    Action<> OnSpeedResearchLoaded_, OnSpeedResearchItemUsed_, OnSpeedResearchGemUsed_, OnSpeedResearchClose_,
        OnSpeedResearchFree_;

    FIELDS(Tech_Menu_Page, Tech_Tree_Page, Tech_Info_Page, Tech_MaxLV_Page, Tech_Window_Page, TechPrefab, drawline);
};
