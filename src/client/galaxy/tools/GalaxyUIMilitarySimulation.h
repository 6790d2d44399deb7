#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace ui {
class Label;
}
class UI_TitleController;

/// The sandbox's page for a tapped group: how many enemy and allied groups each of the three battle areas holds,
/// and an entry for each area that sends the group there.
class GalaxyUIMilitarySimulation : public engine::Component {
public:
    void ShowPage(bool bAlly, int fromX, int fromY, int toX, int toY, int remainTime);
    /// The counts are taken once for each showing.
    void RefreshPage();
    void OnClickAttackA(Ref<Node> clicked = nullptr);
    void OnClickAttackB(Ref<Node> clicked = nullptr);
    void OnClickAttackC(Ref<Node> clicked = nullptr);
    void OnClickCloseView();

    std::array<Ref<ui::Label>, 3> labelAtk;
    std::array<Ref<ui::Label>, 3> labelDef;
    Ref<UI_TitleController> titleObj;
    bool bInit = false;
    bool _tempbAlly = false;
    int _tempfromX = 0;
    int _tempfromY = 0;
    int _temptoX = 0;
    int _temptoY = 0;
    int _tempremainTime = 0;

private:
    void SetUp();
    void Send(int area);
};
