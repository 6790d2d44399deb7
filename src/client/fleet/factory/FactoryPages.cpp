/*
 * Holds the free functions that the factory's pages call for rows, orders and the home base. A
 * row's name carries its number, so a page goes from a node to its stack by NumberOf and then
 * ShipOf. An order starts with GuardOrder and finishes with EndOrderWaits, while ShowOrderWaits is
 * polled to keep the buttons grey in between. The class on show comes from the window's static
 * list type, which QueueType and SetHomeFactory read at the moment of the call.
 */
#include "client/fleet/factory/FactoryPages.h"

#include <utility>

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"

namespace factory_pages {
namespace {

constexpr int kMostOfADesign = 55;

}  // namespace

// Design or instance 42 becomes "Unit_00042"; NumberOf reads the 42 back, so the two must change
// together.
std::string RowName(int id) {
    return Format::Fill("Unit_{0:00000}", id);
}

// Level 17 shows its number and level 20 the top title; level 0 gets the title as well, since its
// remainder is also 0.
std::string RowLevel(int level) {
    return level % 10 < 1 ? Format::GetTextData(LevelMarks::kTopLevelTitle)
                          : Format::Text(LevelMarks::kLevelMark, level);
}

int NumberOf(const Ref<Node>& row) {
    const std::string& name = row->Name();
    const size_t at = name.find('_');
    return at == std::string::npos ? 0 : engine::TryParse<int>(std::string_view(name).substr(at + 1)).value_or(0);
}

ShipInstancePlugin ShipOf(int id) {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(id, ship);
    return ship;
}

bool Owned(const ShipInstancePlugin& ship) {
    return ship.m_ID != 0 && ship.m_DataID != 0;
}

int DesignCap() {
    return engine::ToInt(SysPluginData::GetModulusValue(kMostOfADesign));
}

// Gives 2 to 5 for the classes 1 to 4, the same numbers as the queue column of FactoryClass.
int QueueType() {
    return Factory_Ship_New_Panel_Static::m_ListType + 1;
}

void BackToNormal() {
    Factory_Ship_New_Panel_Static::SetMode(Factory_Ship_New_Panel_Static::Mode::MODE_NORMAL);
}

namespace {

ButtonEnum::eStatus StatusOf(const SingleLineButton& button) {
    return button.GetButtonStatus();
}

ButtonEnum::eStatus StatusOf(const UniversalButton& button) {
    return button.GetStatus();
}

template <class Button>
void GreyWhileOrderWaits(bool& shown, std::initializer_list<Ref<Button>> buttons, const Action<>& refresh) {
    if (SysPluginNet::CommandUnderWay()) {
        shown = true;
        for (const Ref<Button>& button : buttons) {
            // Checked on each call, so a button that a page recolours during the wait turns grey
            // again.
            if (button && StatusOf(*button) != ButtonEnum::GRAY) button->SetStatus(ButtonEnum::GRAY);
        }
        return;
    }
    // The flag is cleared before the refresh, so the refresh runs once for each wait and not on
    // every idle frame.
    if (std::exchange(shown, false) && refresh) refresh();
}

}  // namespace

void ShowOrderWaits(bool& shown, std::initializer_list<Ref<SingleLineButton>> buttons, const Action<>& refresh) {
    GreyWhileOrderWaits(shown, buttons, refresh);
}

void ShowOrderWaits(bool& shown, std::initializer_list<Ref<UniversalButton>> buttons, const Action<>& refresh) {
    GreyWhileOrderWaits(shown, buttons, refresh);
}

namespace {

TimeoutManager::Waits g_OrderWaits;

}  // namespace

void GuardOrder() {
    // The handler is set before the wait starts, so that it is in place whenever the time runs
    // out.
    g_OrderWaits.OnRunOut(Action<>(&BackToNormal));
    g_OrderWaits.Start(true);
}

// The default argument is evaluated where the function is called, so the location passed on is the
// caller's and not this line.
void EndOrderWaits(std::source_location by) {
    g_OrderWaits.End(by);
}

void RefreshHome(int64_t, int64_t) {
    if (MyHome::instance) MyHome::instance->OnRefresh();
}

void SetHomeFactory(const Maybe<SequenceData>& job, const Maybe<SequenceData>& held) {
    if (!MyHome::instance) return;
    const int slot = FactoryClass::Of(Factory_Ship_New_Panel_Static::m_ListType).Or({}).slot;
    constexpr int kArea = FactoryClass::kArea;
    if (job) {
        MyHome::instance->BuildingStateIconSet(kArea, slot, MyHome::BuildingState::Building, kArea, slot,
                                               held ? held : job, QueueType());
        return;
    }
    if (held) SequenceTimer::instance->RemoveTimer(QueueType(), held->id);
    MyHome::instance->BuildingStateIconSet(kArea, slot, MyHome::BuildingState::None, kArea, slot, {}, QueueType());
}

void MarkRedTips(const Ref<Node>& list, int redPointType) {
    if (!RedPointMgr::instance) return;
    int count = 0;
    std::vector<int> pairs, types;
    SysPluginRedPoint::GetRedpointByType(redPointType, count, pairs, types);
    std::vector<int> drawings;
    // The list alternates, and only the second of each pair is a drawing: {5, 70, 5, 71} leaves 70
    // and 71.
    for (size_t i = 1; i < pairs.size(); i += 2) drawings.push_back(pairs[i]);
    for (const Ref<Node>& row : list->Children()) {
        if (!row->IsActive()) continue;
        const Ref<Node> red = row->Find("Red_Tip"), fresh = row->Find("New_Tip");
        if (!red || !fresh) continue;
        red->SetActive(false);
        fresh->SetActive(false);
        const int design = ShipOf(NumberOf(row)).m_DataID;
        // A drawing is used up by the first active row of its design, so a second row of that
        // design needs another drawing to get a tip. Level and quality both at most 1 light the
        // new tip, anything higher the red one.
        for (auto drawing = drawings.begin(); drawing != drawings.end(); ++drawing) {
            const Maybe<DrawingData> data = SysPluginData::GetDrawingData(*drawing);
            if (!data || data->m_SearchID != design) continue;
            (data->m_LV <= 1 && data->m_Quality <= 1 ? fresh : red)->SetActive(true);
            // Erasing invalidates the iterator, so the loop must end here.
            drawings.erase(drawing);
            break;
        }
    }
}

void PressHint(const Ref<Node>& pressed, bool isPressed) {
    if (!isPressed || !UI_Hint::Instance()) return;
    const std::string& parent = pressed->Parent()->Name();
    const TextId text = parent == "Container_1"   ? 101000027
                        : parent == "Container_2" ? 101000013
                        : parent == "Container_5" ? 101000025
                                                  : 0;
    // Rows under any other container have text 0 and show no hint.
    if (text) UI_Hint::Instance()->ShowDesc(Format::GetTextData(text), HintWindowDirection::RIGHT_TO_RIGHT, pressed);
}

void SetUpCreditButton(const Ref<SingleLineButton>& button, std::string_view text) {
    button->SetUp();
    button->SetMode(ButtonEnum::ICON);
    button->SetStatus(ButtonEnum::GRAY);
    button->SetIconText(text);
    button->SetIconByResType(ResourceType::CREDIT);
    button->SetIconNumber("0");
    button->IsIconNumberEnough(false);
}

}  // namespace factory_pages
