#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

/// What both end banners share: they take a tap once their entry has reached an end state, then play their exit and
/// run their action 0.2 s later.
class BattleEndBanner : public engine::Component {
public:
    static constexpr float kCloseDelay = 0.2f;

    virtual void InitObjs();
    void SetUp() { InitObjs(); }
    void Hide() { GetNode()->SetActive(false); }
    void OnClickBG(Ref<Node> = nullptr);
    bool IsClosing() const { return closing_; }

protected:
    void Show(Action<> callback);
    /// The two clips in which the banner rests.
    virtual bool InEndState() const = 0;

    Ref<engine::Animator> animator;
    Ref<Node> bg;
    Action<> action;

private:
    Task Close();
    bool closing_ = false;
};

/// The versus banner of ordinary battles: the viewer's side on the right, its win shown on the winning side.
class MainBattleUIBattleEnd : public BattleEndBanner {
public:
    void InitObjs() override;
    void SetWinSide(bool bAtkWin, bool bSelfAtk, Action<> callback);

protected:
    bool InEndState() const override;
};

/// The victory or defeat banner of a battle against a monster.
class MonsterBattleUIBattleEnd : public BattleEndBanner {
public:
    void SetWinSide(bool bAtkWin, bool bSelfAtk, Action<> callback);

protected:
    bool InEndState() const override;
};
