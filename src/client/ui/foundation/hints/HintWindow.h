#pragma once

#include "client/ui/foundation/TweenWindow.h"
#include "platform/ui/Pivot.h"

class HintController;

/// The shared speech bubble that explains an icon or a value. While it shows, the back key closes it first: over an
/// open window it is the top of the window stack, over the bare base a light pop-up.
class HintWindow : public TweenWindow {
public:
    static constexpr std::string_view HINT_PATH = "UI/Common/Hint/Hint";

    void SetUp() override;
    void OnClose() override;
    /// Takes the items over and shows them, aligned by `pivot`, beside a point of the world. With `colliderFull` a tap
    /// anywhere closes it.
    void PopUp(Vec3 centerPos, const std::vector<Ref<Node>>& itemObjs, ui::Pivot pivot, bool colliderFull);
    void AddItem(Ref<Node> item);
    void ClearItem();
    void Close() { SetActive(false); }

private:
    void RaiseOverEverything();
    /// One step a frame, so that the last hint's items are gone before the new ones are measured.
    Task RefreshLayout();

    Ref<HintController> m_HintCtrl;
};
