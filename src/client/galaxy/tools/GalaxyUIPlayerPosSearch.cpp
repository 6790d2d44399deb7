/*
 * Takes a map number and two coordinates typed by the player and moves the map view there. Show
 * fills in the current map and empties the coordinates. While the player types, OnChangeMap and
 * CheckInput correct the fields in place, and OnClickGo reads them once more and converts them to
 * a map cell. The last map number found in the table sets MapX_Max and MapY_Max, which limit both
 * coordinates.
 */
#include "client/galaxy/tools/GalaxyUIPlayerPosSearch.h"

#include <algorithm>
#include <charconv>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_UniverseManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(GalaxyUIPlayerPosSearch);

namespace {

constexpr TextId kTitle = 290;
constexpr TextId kCoordinateMissing = 199000019;
constexpr TextId kUnknownMap = 199000003;

// An empty text passes, so callers that need a number test for emptiness themselves.
bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The number of an all-digit text, or none when it is empty, has other characters or does not fit.
Maybe<int> Number(std::string_view text) {
    int value = 0;
    // The digit check comes first because from_chars would accept a minus sign and read -5 as a
    // number.
    if (text.empty() || !AllDigits(text)) return {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

void GalaxyUIPlayerPosSearch::OnCreated() {
    BuildWidgets();
    SetUp();
    AddClickBackgroundEvent({this, [this] { OnClickCloseView(); }});
    AddStartDragBackgroundEvent({this, [this] { OnClickCloseView(); }});
}

void GalaxyUIPlayerPosSearch::OnEnabled() {
    PlayTweenWindow();
    // The window stack refuses this page, so the back key closes it as the light pop-up it is.
    UIManager::Instance().AddLightPopUp(GetNode(), {this, [this] { OnClickCloseView(); }});
}

void GalaxyUIPlayerPosSearch::BuildWidgets() {
    // OnCreated and Show both come through here; once the labels are found, the binding and the ID
    // scan are not repeated.
    if (inputPosMap || inputPosX || inputPosY) return;
    if (const Ref<Node> search = Find("Content/Grid/Img/BtnSearch")) {
        goBtn = search;
        ui::Listen(search).click = {this, &GalaxyUIPlayerPosSearch::OnClickGo};
    }
    UIInputPosMap = Child<ui::TextInput>("Content/Grid/G/Input");
    UIInputPosX = Child<ui::TextInput>("Content/Grid/X/Input");
    UIInputPosY = Child<ui::TextInput>("Content/Grid/Y/Input");
    inputPosMap = Child<ui::Label>("Content/Grid/G/Input/Label");
    inputPosX = Child<ui::Label>("Content/Grid/X/Input/Label");
    inputPosY = Child<ui::Label>("Content/Grid/Y/Input/Label");
    // Emptied first, so that the handlers added below are the only ones on the three fields.
    UIInputPosMap->onChange.Clear();
    UIInputPosX->onChange.Clear();
    UIInputPosY->onChange.Clear();
    UIInputPosMap->onChange += {this, &GalaxyUIPlayerPosSearch::OnChangeMap};
    UIInputPosX->onChange += {this, &GalaxyUIPlayerPosSearch::CheckInput};
    UIInputPosY->onChange += {this, &GalaxyUIPlayerPosSearch::CheckInput};
    if (const auto title = Find<ui::Label>("Content/Title/Label")) title->SetText(Format::GetTextData(kTitle));
    if (const auto box = GetComponent<ui::HitBox>()) box->SetSize(ui::Root::ScreenSize());

    const Ref<SysPlugin> hub = SysPlugin::instance;
    if (!hub || !hub->Galaxy) return;
    const int count = hub->Galaxy->GetMapSettingDataCount();
    for (int i = 0; i < count; ++i) {
        const Maybe<MapSettingData> row = hub->Galaxy->GetMapSettingDataByIndex(i);
        // Min_MapID becomes the first ID accepted and Max_MapID the highest, which relies on the
        // table being in ascending order: IDs 1, 2 and 5 give 1 and 5. A Min_MapID of 0 means none
        // has been taken yet.
        if (!row || row->m_ID <= Max_MapID) continue;
        Max_MapID = row->m_ID;
        if (Min_MapID == 0) Min_MapID = row->m_ID;
    }
}

void GalaxyUIPlayerPosSearch::Show(const UserMapInfo& currPos) {
    // Makes the fields available even if Show is called before OnCreated.
    BuildWidgets();
    UIInputPosMap->SetValueQuietly(std::to_string(currPos.map_id));
    UIInputPosX->SetValueQuietly("");
    UIInputPosY->SetValueQuietly("");
}

void GalaxyUIPlayerPosSearch::OnChangeMap() {
    const std::string typed = UIInputPosMap->Value();
    // An empty field is left alone, so that the player can clear it and type another number.
    if (typed.empty()) return;
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!AllDigits(typed)) {
        // Text with other characters is replaced by the map in view, or by the lowest map when no
        // view position is known.
        const int viewMap = galaxy && galaxy->currViewPos ? galaxy->currViewPos->map_id : Min_MapID;
        UIInputPosMap->SetValueQuietly(std::to_string(viewMap));
        return;
    }
    const Maybe<int> number = Number(typed);
    const Ref<SysPlugin> hub = SysPlugin::instance;
    // Only a map that can exist is looked up: the table reports a missing one as an error, and this is typing.
    const bool possible = number && *number >= Min_MapID && *number <= Max_MapID;
    const Maybe<MapSettingData> row =
        possible && hub && hub->Galaxy ? hub->Galaxy->GetMapSettingData(*number) : Maybe<MapSettingData>();
    if (row) {
        // The limits are in the units the player types: a size of 1000 with a MapScale of 10
        // allows up to 100. Coordinates already typed are not cut here, but at their next change
        // or in OnClickGo.
        MapX_Max = row->m_MapSizeX / MapScale;
        MapY_Max = row->m_MapSizeY / MapScale;
        return;
    }
    // Too long to be a number at all is above every map.
    const int asked = number.Or(Max_MapID);
    // With maps 1 to 12, typing 40 gives 12 and typing 0 gives 1. The inner maximum keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    UIInputPosMap->SetValueQuietly(std::to_string(std::clamp(asked, Min_MapID, std::max(Min_MapID, Max_MapID))));
}

// Replaces a text that is over the maximum or is not a number by the maximum. With a maximum of
// 500, 1000 is caught by its length alone and 600 by its value, while an empty field stays empty.
void GalaxyUIPlayerPosSearch::Clamp(const Ref<ui::TextInput>& input, int maximum) {
    const std::string typed = input->Value();
    const std::string most = std::to_string(maximum);
    if (typed.size() > most.size()) {
        input->SetValueQuietly(most);
        return;
    }
    if (typed.empty()) return;
    const Maybe<int> number = Number(typed);
    if (!number || *number > maximum) input->SetValueQuietly(most);
}

void GalaxyUIPlayerPosSearch::CheckInput() {
    Clamp(UIInputPosX, MapX_Max);
    Clamp(UIInputPosY, MapY_Max);
}

void GalaxyUIPlayerPosSearch::OnClickGo() {
    Taps::PlayConfirm();
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // The tool closes whatever was typed, so the messages below appear with the tool already told
    // to close.
    if (galaxy) galaxy->CloseGalaxyUITool();
    if (UIInputPosX->Value().empty() || UIInputPosY->Value().empty()) {
        Msg::Show(kCoordinateMissing);
        return;
    }
    const Maybe<int> map = Number(UIInputPosMap->Value());
    // The range is tested before the cast to 16 bits, which would otherwise turn 65537 into 1 and
    // accept it as that map.
    if (!map || *map > INT16_MAX || !UI_UniverseManager::Instance().CheckMapIDValid(static_cast<int16_t>(*map))) {
        Msg::Show(kUnknownMap);
        return;
    }
    // The map may have been changed after the coordinates were typed, so they are fitted to the
    // present limits before being read.
    CheckInput();
    const int x = Number(UIInputPosX->Value()).Or(0);
    const int y = Number(UIInputPosY->Value()).Or(0);
    // The typed coordinates are not cells yet; the view takes the cell that this conversion gives
    // for the chosen map.
    const Point cell = Format::GetMapDetailPoint(*map, x, y);
    if (galaxy) {
        galaxy->ChangeView(
            UserMapInfo(static_cast<int16_t>(*map), static_cast<int16_t>(cell.x), static_cast<int16_t>(cell.y)), true);
    }
}

void GalaxyUIPlayerPosSearch::OnClickCloseView(Ref<Node> /*clicked*/) {
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->CloseGalaxyUITool();
}

void GalaxyUIPlayerPosSearch::OnClickMapBtn(Ref<Node> /*clicked*/) {
    Taps::PlayConfirm();
}

void GalaxyUIPlayerPosSearch::OnClickXBtn(Ref<Node> /*clicked*/) {
    Taps::PlayConfirm();
}

void GalaxyUIPlayerPosSearch::OnClickYBtn(Ref<Node> /*clicked*/) {
    Taps::PlayConfirm();
}
