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
    /// Asks the guild's help with the running research, one ask at a time: the bar's Help shows grey while the ask
    /// waits for its answer, and then offers what the research allows.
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
    void OnFrame() override;
    /// Whether the page's ask for help is on its way, while the command wait stands.
    bool HelpAwaited() const;
    Task SettleScrollBar();
    Ref<UI_UseStateDeveloping> Developing();

    Ref<UI_UseStateDeveloping> useStateDeveloping;
    /// Whether the last tap on Help sent its ask, and whether the bar shows it waiting.
    bool m_HelpAsked = false, m_HelpShownWaiting = false;
    FIELDS(TreeGrid, scrollview, scrollBar, SubGatherbtn, SpeedUpProgressBar, SpeedUpBgObj);
};
