#pragma once

#include <string>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// The line-up window of the opening's line-up stage: the attacker's panel on the left and the defender's on the right,
/// each with a column of main captain skills and one of support skills, the two names, a skip hint and a mask that
/// flashes between two close-ups. Rows are made from each column's first row and stay for the window's life, so a
/// later line-up with fewer skills shows the extra rows again with their old words.
class BattleUIPlayerMenu : public engine::Component {
public:
    /// One row: a skill's name and level.
    struct PlayerMenuContent {
        Ref<Node> go;
        Ref<ui::Label> lv;
        Ref<ui::Label> buff;
    };

    /// Rows stand this far apart, downwards from their column's first.
    static constexpr float kRowStep = 50;

    /// Sizes the four columns to the skill ids and fills and shows them in the next step.
    void PlayAnim(const std::vector<int>& showListMine, const std::vector<int>& showListMineSupport,
                  const std::vector<int>& showListEnemy, const std::vector<int>& showListEnemySupport);
    void SetPlayerName(const Maybe<std::string>& strAtkName, const Maybe<std::string>& strDefName);
    void SetSkipOn(bool bOpen);
    /// The flash of the "Mask" child between two shots; the HUD runs it.
    Task PlaySwitchMask();

    const std::vector<PlayerMenuContent>& Rows(bool mine, bool support) const;

protected:
    void OnCreated() override;

private:
    Task PlayStep(std::vector<int> showListMine, std::vector<int> showListMineSupport, std::vector<int> showListEnemy,
                  std::vector<int> showListEnemySupport);
    void AddContentToList(const Ref<Node>& go, std::vector<PlayerMenuContent>& list);
    void RefreshList(std::vector<PlayerMenuContent>& localList, int showCnt, const Ref<Node>& origUnit);
    void RefreshAllData(const std::vector<int>& showListMine, const std::vector<int>& showListMineSupport,
                        const std::vector<int>& showListEnemy, const std::vector<int>& showListEnemySupport);
    /// Plays the object's own tweens again from their beginning; the longest of them.
    static float ResetTweener(const Ref<Node>& Obj);

    Ref<Node> objLeft;
    Ref<Node> objRight;
    Ref<Node> origMine;
    Ref<Node> origMineSupport;
    Ref<Node> origEnemy;
    Ref<Node> origEnemySupprot;
    Ref<Node> objSkip;
    std::vector<PlayerMenuContent> listMine;
    std::vector<PlayerMenuContent> listMineSupport;
    std::vector<PlayerMenuContent> listEnemy;
    std::vector<PlayerMenuContent> listEnemySupport;
    Ref<ui::Label> atkName;
    Ref<ui::Label> defName;
};
