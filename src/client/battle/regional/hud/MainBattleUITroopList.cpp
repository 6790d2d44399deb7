/*
 * Slides a side's list of fleets in from the screen's edge and out again, and keeps one row per
 * fleet. AddData rewrites the rows and can run whether or not the list is open. ShowPage sets the
 * side, works out the slide's two ends and plays it forward; OnClickBGClose plays it back and
 * hides the list when it has finished. Both directions share one tween, so each clears the finish
 * handler before starting.
 */
#include "client/battle/regional/hud/MainBattleUITroopList.h"

#include <algorithm>

#include "client/battle/regional/hud/MainBattleUI.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/layout/SafeAreaAdaptor.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(MainBattleUITroopListContent);
REGISTER_COMPONENT(MainBattleUITroopList);

namespace {

constexpr TextId kTroops{901416};
/// How far the list's edge stands off the screen's edge when closed, and where it ends when open.
constexpr float kClosedGap = 10;
constexpr float kOpenReach = 380;

}  // namespace

// An entry

void MainBattleUITroopListContent::InitObjs() {
    // The icon doubles as the mark that the lookups are done. While it is missing they run again,
    // which is why both lists are emptied first.
    if (iconTroop) return;
    iconTroop = Find<ui::Sprite>("IconTroop");
    labelName = Find<ui::Label>("Label_Name");
    listIconCaptain.clear();
    listbgLine.clear();
    if (const Ref<Node> captains = Find("IconCaptain")) {
        for (const Ref<Node>& slot : captains->Children()) {
            // Children without a sprite are passed over, so index i in both lists means the i-th
            // portrait and not the i-th child.
            if (!slot->GetComponent<ui::Sprite>()) continue;
            listIconCaptain.push_back(slot);
            listbgLine.push_back(slot->Child("line"));
        }
    }
}

void MainBattleUITroopListContent::SetData(FriendType friendType, const std::string& name,
                                           const std::vector<uint64_t>& listCaptainID) {
    InitObjs();
    if (iconTroop) {
        switch (friendType) {
            case FriendType::Ally:
                iconTroop->SetColor(Format::GetPlayerBattleTroopColor(ePlayerBattleTroopStatus::ALLY_NORMAL));
                break;
            case FriendType::Enemy:
                iconTroop->SetColor(Format::GetPlayerBattleTroopColor(ePlayerBattleTroopStatus::ENEMY_NORMAL));
                break;
            case FriendType::Self:
                iconTroop->SetColor(Format::GetPlayerBattleTroopColor(ePlayerBattleTroopStatus::SELF_NORMALM));
                break;
        }
    }
    SetTextIfPresent(labelName, name);
    // Writes every slot, not just those with a captain, because rows are reused. With 5 slots and
    // 2 captains, slots 2 to 4 are given the ID 0.
    for (std::size_t i = 0; i < listIconCaptain.size(); ++i) {
        MainBattleUI::SetCaptainInfo(listIconCaptain[i], i < listCaptainID.size() ? listCaptainID[i] : 0);
    }
}

// The list

void MainBattleUITroopList::OnCreated() {
    InitObjs();
}

void MainBattleUITroopList::InitObjs() {
    if (!anchor) {
        anchor = Find("Anchor");
        if (anchor) {
            // Registered once, when the anchor is first found. On rotation the slide's ends are
            // recalculated before the list closes, so it leaves towards the new edge.
            anchor->GetOrAddComponent<SafeAreaAdaptor>()->RegistOnRotation({this, [this] {
                                                                                UpdateSafeArea();
                                                                                OnClickBGClose();
                                                                            }});
        }
    }
    if (!labelTitle) {
        labelTitle = Find<ui::Label>("Anchor/Anim/Menu/Label_Title");
        if (labelTitle && SysPlugin::instance) labelTitle->SetText(SysPlugin::Sys_GetTextData(kTroops));
    }
    FindOnce(tween, GetNode(), "Anchor/Anim");
    if (!bg) {
        bg = Find("BG");
        if (bg) ui::Listen(bg).click = {this, &MainBattleUITroopList::OnClickBGClose};
    }
    if (!origContent) origContent = Find("Anchor/Anim/Menu/orig");
    FindOnce(grid, GetNode(), "Anchor/Anim/Menu/TroopList");
    bInit = true;
}

void MainBattleUITroopList::UpdateSafeArea() {
    if (!anchor || !tween) return;
    float edge = 0;
    // The safe-area adaptor keeps the anchor's left offset clear of a notch.
    if (const Ref<ui::Anchors> anchors = anchor->GetComponent<ui::Anchors>())
        edge = std::abs(anchors->At(ui::Edge::Left).absolute);
    // The right list mirrors the left one. With an edge of 40 the left slides from -50 to 420 and
    // the right from 50 to -420.
    const float side = _bLeft ? 1.0f : -1.0f;
    tween->from = {-side * (edge + kClosedGap), 0, 0};
    tween->to = {side * (edge + kOpenReach), 0, 0};
}

void MainBattleUITroopList::ShowPage(bool bLeft) {
    // Must be set before UpdateSafeArea, which takes the slide's direction from it.
    _bLeft = bLeft;
    InitObjs();
    UpdateSafeArea();
    GetNode()->SetActive(true);
    // Over the replay, the back key closes the list and leaves the replay playing.
    UIManager::Instance().AddUI(GetNode(), {this, [this] { OnClickBGClose(); }});
    if (!tween) return;
    // If the list is reopened while still sliding out, the closing handler is pending and would
    // hide it as soon as it had slid in.
    tween->onFinished.Clear();
    Extension::ReTween(tween->GetNode(), false, 0);
}

// The common way out for a tap on the background, the back key and a rotation of the screen.
void MainBattleUITroopList::OnClickBGClose(Ref<Node>) {
    UIManager::Instance().RemoveUI(GetNode(), false);
    // Without a tween no finish would ever be reported, so the list is hidden at once.
    if (!tween) return GetNode()->SetActive(false);
    tween->onFinished.Clear();
    // The list has to stay active until the slide is over. The handler also removes itself, or the
    // next opening would end by hiding the list.
    tween->onFinished += Action<>{this, [this] {
                                      tween->onFinished.Clear();
                                      GetNode()->SetActive(false);
                                  }};
    Extension::ReTween(tween->GetNode(), true, 0);
}

// Replaces the whole list rather than adding to it. The three lists run in parallel and the
// shortest decides: sizes 3, 3 and 2 give two rows.
void MainBattleUITroopList::AddData(const std::vector<FriendType>& frindTypes,
                                    const std::vector<std::string>& fleetName,
                                    const std::vector<std::vector<uint64_t>>& captainID) {
    InitObjs();
    const std::size_t n = std::min({frindTypes.size(), fleetName.size(), captainID.size()});
    for (std::size_t i = 0; i < n; ++i) {
        // Rows are copied from the template only when there are more fleets than ever before;
        // otherwise the existing ones are rewritten.
        if (i >= listContent.size()) {
            if (!origContent || !grid) break;
            const Ref<Node> copy = origContent->Clone(grid->GetNode());
            listContent.push_back(copy->GetOrAddComponent<MainBattleUITroopListContent>());
        }
        listContent[i]->SetData(frindTypes[i], fleetName[i], captainID[i]);
        listContent[i]->GetNode()->SetActive(true);
    }
    // Rows beyond the new count stay for later use but are hidden; with no fleets at all, that is
    // every row.
    for (std::size_t i = n; i < listContent.size(); ++i) listContent[i]->GetNode()->SetActive(false);
    if (grid) grid->Reposition();
}
