#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/PlayTween.h"

namespace ui {
class Label;
class PlayTween;
}  // namespace ui
class UI_QueueList_RowData;

/// The HUD's queue button, with its count of idle queues, and the list that drops out of it.
class UI_QueueList_Main : public engine::Component {
public:
    void SetUp();

    bool IsVisable() const { return m_ObjTable && m_ObjTable->IsActive(); }
    /// Without the animation.
    void CloseUIImmediately();

    void RepeatPerSecAction();
    void SetRedPointValue();
    /// Opens the list, or closes it.
    void OnClickOpenUI();
    void OnAnimFinish();
    void ShowEffect();
    static void OnSecondBuildQueuePrizeCallback(int itemId, int itemAmount);

private:
    static constexpr float UPDATE_RATE = 1;

    void OnStarted() override { SetUp(); }
    void OnFrame() override;
    void Open();
    /// Folds the list away, as a second tap on its button does.
    void Close();
    void CollectRows();

    Ref<Node> m_ObjTable;
    Ref<ui::Label> m_ObjRedpointLabel;
    Ref<Node> m_ObjRedpoint;
    Ref<Node> m_ObjEffect;
    Ref<ui::PlayTween> m_TableTween;
    int m_RedPointValue = 0;
    bool m_UIOpend = false;
    /// Seconds since the last refresh.
    float m_LastUpdateTime = engine::math::kInfinity;
    /// Whether the rows last showed an ask for help waiting for its answer.
    bool m_HelpAwaited = false;
    int m_HelpAsksShown = 0;
    std::vector<Ref<UI_QueueList_RowData>> m_QueueRowDataList;
};
