#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweener.h"

namespace ui {
class ScrollView;
class Tweener;
}  // namespace ui

/// Animates a side tab between its two looks: the face slides out and turns opaque, and the caption wipes in.
class TabMotion_A : public engine::Component {
public:
    /// Only the first call does anything.
    void SetUp();
    /// Forward is selected.
    void PlayMotion(bool forward);
    /// Leaves the caption as it is.
    void PlayMotion_Back();

private:
    void OnCreated() override { SetUp(); }
    void OnFixedStep() override;

    template <class T>
    Ref<T> AddTween(const Ref<Node>& target, decltype(T::to) to);

    /// Where the face slides from and, once chosen, to: out to the left for a column of side tabs. A row of tabs
    /// lifts it a little instead, which keeps it off its neighbours.
    Vec2 _From;
    Vec2 _To{-43, 0};
    /// The face.
    Ref<Node> _Target_1;
    /// When this is set, the face also turns black and `_Target_3` fades and turns grey.
    Ref<Node> _Target_2;
    Ref<Node> _Target_3;
    /// A fade of the template's own, started by every PlayMotion.
    Ref<ui::Tweener> _cpn2;
    /// The caption's panel.
    Ref<ui::ScrollView> _ScrollView;
    /// A row of tabs that only their captions tell apart keeps the captions of the unselected ones too.
    bool _KeepCaption = false;
    std::vector<Ref<ui::Tweener>> _TweenerList;
    bool _mode = false;

    FIELDS(_To, _Target_1, _Target_2, _Target_3, _cpn2, _ScrollView, _KeepCaption);
};
