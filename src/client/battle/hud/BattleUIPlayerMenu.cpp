/*
 * Fills the line-up window and plays it in. OnCreated finds the nodes and enters each column's
 * first row, hidden, as entry 0 of that column's list. PlayAnim then clones rows until each list
 * is as long as its skill ids and starts PlayStep, which writes the words, shows the rows and
 * replays the tweens of both panels. A row and its skill share nothing but their index, so the
 * lists must be sized before they are filled.
 */
#include "client/battle/hud/BattleUIPlayerMenu.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/startup/helpers/Extension.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(BattleUIPlayerMenu);

namespace {

// Seconds between the two tween calls of the mask in PlaySwitchMask.
constexpr float kMaskHold = 0.5f;

// Index 0 gives the first row's own place and later rows go down by kRowStep: with the first row
// at y 20, index 2 lands at y -80.
Vec3 RowPlace(const Ref<Node>& origUnit, size_t index) {
    return origUnit->LocalPosition() - Vec3{0, BattleUIPlayerMenu::kRowStep * static_cast<float>(index), 0};
}

}  // namespace

void BattleUIPlayerMenu::OnCreated() {
    objLeft = Child("Left");
    objRight = Child("Right");
    objLeft->SetActive(false);
    objRight->SetActive(false);
    origMine = Child("Left/Attack/Grid/Player01");
    origMineSupport = Child("Left/Support/Grid/Player01");
    origEnemy = Child("Right/Attack/Grid/Player01");
    origEnemySupprot = Child("Right/Support/Grid/Player01");
    // The row found in the scene is both the pattern for clones and row 0 of its list, so the
    // first skill id is written into it and cloning begins at index 1.
    for (const auto& [orig, list] :
         {std::pair{origMine, &listMine}, std::pair{origMineSupport, &listMineSupport},
          std::pair{origEnemy, &listEnemy}, std::pair{origEnemySupprot, &listEnemySupport}}) {
        orig->SetActive(false);
        AddContentToList(orig, *list);
    }
    objSkip = Find("Skip");
    atkName = Find<ui::Label>("Left/Title_Attack/Label_Name");
    defName = Find<ui::Label>("Right/Title_Defence/Label_Name");
}

const std::vector<BattleUIPlayerMenu::PlayerMenuContent>& BattleUIPlayerMenu::Rows(bool mine, bool support) const {
    if (mine) return support ? listMineSupport : listMine;
    return support ? listEnemySupport : listEnemy;
}

void BattleUIPlayerMenu::SetSkipOn(bool bOpen) {
    if (objSkip) objSkip->SetActive(bOpen);
}

// A name that isn't set blanks its label, so nothing from an earlier call stays on show.
void BattleUIPlayerMenu::SetPlayerName(const Maybe<std::string>& strAtkName, const Maybe<std::string>& strDefName) {
    if (atkName) atkName->SetText(strAtkName ? *strAtkName : "");
    if (defName) defName->SetText(strDefName ? *strDefName : "");
}

// Later rows join the parent of the list's first row. For that first row the list is still empty,
// so it stays under its own parent.
void BattleUIPlayerMenu::AddContentToList(const Ref<Node>& go, std::vector<PlayerMenuContent>& list) {
    if (!list.empty() && list.front().go) go->SetParent(list.front().go->Parent(), engine::Keep::Local);
    list.push_back({go, go->Find<ui::Label>("Content/Label_Lv"), go->Find<ui::Label>("Content/Label_buff")});
}

// Puts the present rows back in place, hidden, and clones only what is lacking; the list never
// gets shorter. From one row and a showCnt of 3, two clones are made, 50 and 100 below the first.
void BattleUIPlayerMenu::RefreshList(std::vector<PlayerMenuContent>& localList, int showCnt,
                                     const Ref<Node>& origUnit) {
    for (size_t k = 0; k < localList.size(); ++k) {
        if (!localList[k].go) continue;
        localList[k].go->SetLocalPosition(RowPlace(origUnit, k));
        localList[k].go->SetActive(false);
    }
    while (static_cast<int>(localList.size()) < showCnt) {
        const Ref<Node> copy = origUnit->Clone();
        AddContentToList(copy, localList);
        // AddContentToList has already pushed the copy, so its index is the size less one. The
        // local values are set after the change of parent because they count from the new one.
        copy->SetLocalPosition(RowPlace(origUnit, localList.size() - 1));
        copy->SetLocalRotation(origUnit->LocalRotation());
        copy->SetLocalScale(origUnit->LocalScale());
        copy->SetActive(false);
    }
}

void BattleUIPlayerMenu::PlayAnim(const std::vector<int>& showListMine, const std::vector<int>& showListMineSupport,
                                  const std::vector<int>& showListEnemy, const std::vector<int>& showListEnemySupport) {
    RefreshList(listMine, static_cast<int>(showListMine.size()), origMine);
    RefreshList(listMineSupport, static_cast<int>(showListMineSupport.size()), origMineSupport);
    RefreshList(listEnemy, static_cast<int>(showListEnemy.size()), origEnemy);
    RefreshList(listEnemySupport, static_cast<int>(showListEnemySupport.size()), origEnemySupprot);
    // PlayStep takes its lists by value: the coroutine keeps its own copies and doesn't depend on
    // how long the caller's vectors live.
    Start(PlayStep(showListMine, showListMineSupport, showListEnemy, showListEnemySupport));
}

void BattleUIPlayerMenu::RefreshAllData(const std::vector<int>& showListMine,
                                        const std::vector<int>& showListMineSupport,
                                        const std::vector<int>& showListEnemy,
                                        const std::vector<int>& showListEnemySupport) {
    for (const auto& [list, ids] :
         {std::pair{&listMine, &showListMine}, std::pair{&listEnemy, &showListEnemy},
          std::pair{&listMineSupport, &showListMineSupport}, std::pair{&listEnemySupport, &showListEnemySupport}}) {
        // The shorter length rules, so neither a row without an id nor an id without a row is read
        // out of range.
        for (size_t i = 0; i < std::min(list->size(), ids->size()); ++i) {
            const Maybe<SkillData> skill = SysPluginData::GetSkillData(ids->at(i));
            if (!skill) continue;
            const PlayerMenuContent& row = list->at(i);
            if (row.buff) row.buff->SetText(SysPlugin::Sys_GetTextData(skill->m_NameID));
            if (row.lv) row.lv->SetText(std::to_string(skill->m_LV));
        }
    }
}

// Returns the largest sum of duration and delay: tweens of 0.3 s after 0.2 s and of 0.4 s with no
// delay give 0.5. A null object or one without tweens gives 0.
float BattleUIPlayerMenu::ResetTweener(const Ref<Node>& Obj) {
    if (!Obj) return 0;
    if (!Obj->IsActive()) Obj->SetActive(true);
    float longest = 0;
    for (const Ref<ui::Tweener>& tween : Obj->GetComponents<ui::Tweener>()) {
        tween->Replay(true);
        longest = std::max(longest, tween->duration + tween->delay);
    }
    return longest;
}

Task BattleUIPlayerMenu::PlayStep(std::vector<int> showListMine, std::vector<int> showListMineSupport,
                                  std::vector<int> showListEnemy, std::vector<int> showListEnemySupport) {
    // The words go in before the rows turn active, so that no row is first shown with its former
    // text.
    RefreshAllData(showListMine, showListMineSupport, showListEnemy, showListEnemySupport);
    for (const std::vector<PlayerMenuContent>* list : {&listMine, &listMineSupport, &listEnemy, &listEnemySupport}) {
        for (const PlayerMenuContent& row : *list) {
            if (row.go) row.go->SetActive(true);
        }
    }
    ResetTweener(objLeft);
    ResetTweener(objRight);
    co_await Wait::Frame();
}

// Tweens the mask, waits kMaskHold and repeats the call with its flag turned round. The mask is
// looked up on each call, and without one the task ends at once.
Task BattleUIPlayerMenu::PlaySwitchMask() {
    const Ref<Node> mask = Find("Mask");
    if (!mask) co_return;
    mask->SetActive(true);
    Extension::ReTween(mask, false, 0);
    co_await Wait::Seconds(kMaskHold);
    Extension::ReTween(mask, true, 0);
}
