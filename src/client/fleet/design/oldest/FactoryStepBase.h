#pragma once

#include <string_view>

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
}

/// What the hull, commander and module steps of the oldest ship design share: the list panel with its tabs, the stat
/// read-out of the chosen hull, the resource bar, the turning model, the info pop-up and the progress header.
///
/// The list panel is the scroll view round a step's list; opening it dims the step and hides Next.
class FactoryStepBase : public engine::Component {
public:
    Ref<Node> NextBtn;
    Ref<Node> BlackBoard;
    Ref<Node> ShipObject;
    Ref<Node> Ship_Pt;
    int LoadIndex = 0;
    bool ListLoaded = false;
    int ListType = 1;

    void SetPlayerInfo();
    void SetResourceCost();

protected:
    /// The number after "Tab" in a tab's name; 0 for another name.
    static int TabNumber(const Ref<Node>& tab);
    /// Shows the "Img" of the progress marker of this step alone, or hides those from `from` on.
    void ShowProgress(int step);
    void HideProgressFrom(int step);
    /// Labels the tabs that are shown, from text `first` + 1 on, and has their toggles call `onTab`.
    void SetUpTabs(int count, TextId first, Action<Ref<Node>> onTab);
    /// Opens or closes the list panel round `list`.
    void ShowPanel(const Ref<Node>& list, bool open, bool showNext = true);
    bool PanelShown(const Ref<Node>& list) const;
    /// A tab's toggle changed: off closes the list panel; on takes the tab's number and opens the panel. True when
    /// the list is complete and is to show the tab's rows.
    bool TakeTab(const Ref<Node>& tab, const Ref<Node>& list);
    /// The figures of the design's hull under a root; false, after a log line, when the hull or module row 0 is
    /// missing.
    bool WriteReadOut(const Ref<Node>& root) const;
    /// The hull's model on the turning point. With `dissolve` the model materialises and lights its booster.
    void ShowModel(bool dissolve);
    void ShowInfo(int pageKind, const Ref<Node>& infoButton);
    void AdvanceDissolve();
    /// The scene's "UI Root (3D)" initial objects come out.
    static void RevealInitialObjects();

    Ref<engine::Material> ShipMaterial;

private:
    FIELDS(NextBtn, BlackBoard, Ship_Pt);
};
