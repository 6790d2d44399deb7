#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/controls/ScrollBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

class SubGather_Module;
class UI_SpeedUpProgressBar;
class UI_UseStateDeveloping;

/// The tech window's page of one tree: its position slots, the buttons of the category's pages and the bar of the
/// running research. The page sets itself up when it is first shown, so the scene has it active as it is loaded: the
/// window's Init uses its grid and bar.
class UI_Tech_Tree_Page : public engine::Component {
public:
    void ToggleSpeedUpProgressBar(bool toggle);
    /// Shows a research in the bar.
    void SetSequenceType(int64_t currSequenceID);
    /// Asks the guild for help where it can, and else offers the speed-up.
    void CheclFunctionBtn();
    void RefreshSequence();
    void ResetScrollForTop();
    void CancelResearch();
    void SpeedResearch();
    void AskHelpResearch();
    bool IsCanAddHelpTech();
    bool IsCanVIPFree();
    void ResetScroll();
    void SetContentAlpha(float alpha);

    Ref<ui::Grid> TreeGrid;
    Ref<ui::ScrollView> scrollview;
    Ref<ui::ScrollBar> scrollBar;
    std::vector<Ref<SubGather_Module>> SubGatherbtn;
    Ref<UI_SpeedUpProgressBar> SpeedUpProgressBar;
    Ref<Node> SpeedUpBgObj;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Task SettleScrollBar();
    Ref<UI_UseStateDeveloping> Developing();

    Ref<UI_UseStateDeveloping> useStateDeveloping;
    FIELDS(TreeGrid, scrollview, scrollBar, SubGatherbtn, SpeedUpProgressBar, SpeedUpBgObj);
};
