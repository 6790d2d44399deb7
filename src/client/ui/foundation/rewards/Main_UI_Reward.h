#pragma once

#include <string>
#include <vector>

#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Panel;
class TweenAlpha;
class Widget;
}  // namespace ui

/// The effect in which a reward's icons appear one after another and then fade, hiding the pop-up above it.
class Main_UI_Reward : public engine::Component {
public:
    /// The pictures that the season pass shows in place of the items' own, slot by slot; none without its window.
    /// The events fill it as the library loads.
    static Upcall<std::vector<std::string>()>& PassPictures();

    static constexpr int kSlots = 15;

    /// Starts, or restarts, the reveal of the first kSlots items. An unknown item is left out.
    void _SetData(const std::vector<int>& listItem, const std::vector<int>& listItemNum);
    /// Plays the longer sequence instead: the icons slide in, swing along arcs and fly off.
    void _Set_Main_UI_Reward() { Start(PlaySequence()); }
    /// For trying that sequence out with 1 to 10 icons.
    void _Test();

    /// Runs once, when the last icon has appeared.
    Action<> OnFinishedAct;

    /// The items of the latest reveal that show, with their counts, and how many reveals have begun.
    struct Revealed {
        std::vector<int> items, counts;
        int reveals = 0;
    };
    const Revealed& LastRevealed() const { return m_Revealed; }

private:
    void OnCreated() override { _Init(); }
    void OnFrame() override;
    void _Init();
    Ref<Node> GetItemListChild(int Idx) const { return SlotOf(_Item_List, Idx); }
    static Ref<Node> SlotOf(Ref<ui::Grid> grid, int index);
    bool FillSlot(int index, int itemId, int count);
    void FitRows();
    void SetAlpha(float alpha);
    void DoItemMotion();
    void RevealNext();
    void DoItemMotionFinished();
    void _End_All();

    // The longer sequence
    Task PlaySequence();
    static Vec3 PlaceIn(Ref<ui::Grid> grid, int index);
    void _Reset();
    void _Play_BaseObj();
    void _SetGrid();
    void _SetMotion_1();
    void _PlaySparkle();
    void _Step_Motion_Curve();
    void _Motion_Curve();
    void _SetMotion_2();
    Vec3 EndPointOf(Ref<Node> slot) const;
    void CallOnceAfter(float delay, void (Main_UI_Reward::*method)());

    float Motion_1_Position_StartDelay = 0, Motion_1_Alpha_StartDelay = 0;
    float Motion_1_Position_Duration = 0.3f, Motion_1_Alpha_Duration = 0.3f;
    float Delay_Motion1_To_2_Curve = 0.4f, Delay_Curve_To_Motion2 = 1;
    float Motion_2_Position_StartDelay = 0, Motion_2_Alpha_StartDelay = 0.2f, Motion_2_Scale_StartDelay = 0;
    float Motion_2_Position_Duration = 0.5f, Motion_2_Alpha_Duration = 0.3f, Motion_2_Scale_Duration = 0.5f;
    /// Where the sparkles start for one row of icons and for more, and where they end.
    Vec3 SparkleVec_1_Top_From, SparkleVec_1_Bottom_From, SparkleVec_2_Top_From, SparkleVec_2_Bottom_From;
    Vec3 SparkleVec_1_X_EndPos, SparkleVec_2_X_EndPos;

    Ref<ui::Panel> _Panel;
    Ref<Node> _GameObj, _Sparkle_1, _Sparkle_2, _Effect;
    Ref<ui::Grid> _Item_List, _Show_Position_From, _Show_Position_To;
    Ref<ui::Widget> m_ItemListParent, m_Backdrop;
    Ref<ui::TweenAlpha> m_Item_ListTA;

    int cnt = 0;
    std::array<bool, kSlots> m_Filled{};
    Revealed m_Revealed;
    bool m_StartItemMotion = false;
    float m_NextItemMotionDelay = 0;
    int m_CurItemMotionIdx = 0;
    bool m_OnArc = false;
    float _deltaTime = 0;
    FIELDS(Motion_1_Position_StartDelay, Motion_1_Alpha_StartDelay, Motion_1_Position_Duration, Motion_1_Alpha_Duration,
           Delay_Motion1_To_2_Curve, Delay_Curve_To_Motion2, Motion_2_Position_StartDelay, Motion_2_Alpha_StartDelay,
           Motion_2_Scale_StartDelay, Motion_2_Position_Duration, Motion_2_Alpha_Duration, Motion_2_Scale_Duration,
           SparkleVec_1_Top_From, SparkleVec_1_Bottom_From, SparkleVec_2_Top_From, SparkleVec_2_Bottom_From,
           SparkleVec_1_X_EndPos, SparkleVec_2_X_EndPos);
};
