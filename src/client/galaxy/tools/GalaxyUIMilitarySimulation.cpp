/*
 * Lets the player send a tapped group into one of three battle areas of the sandbox. ShowPage
 * stores the group's side, route and time, because the order is built only later, when an entry is
 * clicked. The three click handlers differ just in the area number they pass to Send, which
 * creates the troop from the stored values and closes the page.
 */
#include "client/galaxy/tools/GalaxyUIMilitarySimulation.h"

#include "client/galaxy/sandbox/FakeGalaxyManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(GalaxyUIMilitarySimulation);

namespace {

constexpr TextId kTitle{955000163};

constexpr std::array<const char*, 3> kAreas{"AreaA", "AreaB", "AreaC"};

}  // namespace

// Runs at each showing. The bInit flag keeps the clicks from being bound twice, and labels or a
// title that are already set are kept.
void GalaxyUIMilitarySimulation::SetUp() {
    if (!bInit) {
        ui::Listen(Child("EntryA")).click = {this, &GalaxyUIMilitarySimulation::OnClickAttackA};
        ui::Listen(Child("EntryB")).click = {this, &GalaxyUIMilitarySimulation::OnClickAttackB};
        ui::Listen(Child("EntryC")).click = {this, &GalaxyUIMilitarySimulation::OnClickAttackC};
    }
    for (size_t i = 0; i < kAreas.size(); ++i) {
        if (!labelAtk.at(i))
            labelAtk.at(i) = Child<ui::Label>(engine::Concat("MidCircle/", kAreas.at(i), "/LabelAttack"));
        if (!labelDef.at(i)) labelDef.at(i) = Child<ui::Label>(engine::Concat("MidCircle/", kAreas.at(i), "/LabelDef"));
    }
    if (!titleObj) {
        titleObj = Child<UI_TitleController>("Top03");
        titleObj->RegisterOnBack(nullptr);
        titleObj->SetBackButtonEnable(false);
        titleObj->RegisterOnClose({this, &GalaxyUIMilitarySimulation::OnClickCloseView});
        titleObj->SetUp(false);
        titleObj->SetTitleText(Format::GetTextData(kTitle));
    }
    bInit = true;
}

void GalaxyUIMilitarySimulation::ShowPage(bool bAlly, int fromX, int fromY, int toX, int toY, int remainTime) {
    SetUp();
    _tempbAlly = bAlly;
    _tempfromX = fromX;
    _tempfromY = fromY;
    _temptoX = toX;
    _temptoY = toY;
    _tempremainTime = remainTime;
    // The labels must have been found by SetUp, and the counts are in place before the page
    // becomes visible.
    RefreshPage();
    GetNode()->SetActive(true);
}

void GalaxyUIMilitarySimulation::RefreshPage() {
    std::array<int, 3> attack{};
    std::array<int, 3> defence{};
    // Groups in battle and groups ready for it count alike. With two enemies fighting and one
    // ready in the first area, its attack label reads 3.
    for (const auto* list : {&FakeGalaxyManager::listInBattleUnit, &FakeGalaxyManager::listBattleReadyUnit}) {
        // The unit's area is used as an index, so it has to lie between 0 and 2.
        for (const FakeGalaxyManager::GroupUnit& unit : *list) {
            (unit.bEnemy ? attack : defence).at(static_cast<size_t>(unit.area)) += 1;
        }
    }
    for (size_t i = 0; i < kAreas.size(); ++i) {
        labelAtk.at(i)->SetText(std::to_string(attack.at(i)));
        labelDef.at(i)->SetText(std::to_string(defence.at(i)));
    }
}

// The number is cast to the sandbox's area type: 0, 1 and 2 stand for entries A, B and C. Without
// a sandbox no troop is made, but the page still closes.
void GalaxyUIMilitarySimulation::Send(int area) {
    if (const Ref<FakeGalaxyManager> sandbox = FakeGalaxyManager::Instance()) {
        sandbox->CreateTroop(_tempbAlly, static_cast<PlayerBattleArea>(area), _tempfromX, _tempfromY, _temptoX,
                             _temptoY, _tempremainTime);
    }
    OnClickCloseView();
}

void GalaxyUIMilitarySimulation::OnClickAttackA(Ref<Node> /*clicked*/) {
    Send(0);
}

void GalaxyUIMilitarySimulation::OnClickAttackB(Ref<Node> /*clicked*/) {
    Send(1);
}

void GalaxyUIMilitarySimulation::OnClickAttackC(Ref<Node> /*clicked*/) {
    Send(2);
}

void GalaxyUIMilitarySimulation::OnClickCloseView() {
    GetNode()->SetActive(false);
}
