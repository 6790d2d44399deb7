/*
 * Fills the window that offers buildings for a slot and passes the order on to MyHome. SceneFinish
 * leads to ShowRssBuilding, which counts what stands in the area and then either hands over to
 * ShowNormalBuilding for a slot tied to one type or lists each type that has rows. Both paths
 * judge an entry with Assess and draw it with ShowOffer, and a choice goes through OnSelect, which
 * puts the preview on the slot and arms the build button. The preview in CurrSelObj and the order
 * in m_BuildAction are shared state: each new choice replaces them, and OnClose discards the
 * preview.
 */
#include "client/home/panels/UI_Home_BuildingSelect.h"

#include <fmt/format.h>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_Home_BuildingSelect);

namespace {

constexpr TextId kBuild{202001007};
constexpr TextId kNeeds{272};
constexpr TextId kShortOfResources{102001001};
constexpr TextId kNoMoreOfThisKind{189};
/// The side page's heights: the template's, for a list, and that of the card, the build button and the margins.
constexpr float kListHeight = 580, kOneCardHeight = 250;
/// The list's own title, which is no text of the table.
constexpr TextId kTitle{202001007};

// Joins one text for each building and then each technology that the row asks for, whether or not
// the player already has it. An id of 0 is an unused entry, and an id without a row is passed
// over. No separator is added between the parts.
std::string Requirements(const BuildData& first) {
    std::string text;
    for (const int id : first.m_FrontBuildID) {
        if (const Maybe<BuildData> row = id ? SysPluginHome::GetBuildData(id) : Maybe<BuildData>{})
            text += Format::Text(kNeeds, Format::GetTextData(row->m_NameID), row->m_BuildLV);
    }
    for (const int id : first.m_FrontTechID) {
        if (const Maybe<TechData> tech = id ? SysPluginTech::GetTechDataByID(id) : Maybe<TechData>{})
            text += Format::Text(kNeeds, Format::GetTextData(tech->m_NameID), tech->m_LV);
    }
    return text;
}

}  // namespace

// Before the loaded scene is handed over, which may come before its first frame.
void UI_Home_BuildingSelect::OnCreated() {
    // The preview is cleared here too, so the window starts with no building chosen.
    instance = this;
    BtnTween.clear();
    ClearSelBuilding();
}

// The two layouts are switched before the content is filled in, because ShowNormalBuilding
// switches them again when the slot turns out to be tied to one type. Its choice must come last.
void UI_Home_BuildingSelect::SceneFinish(Ref<engine::Scene>, bool isNormal, int area, int slot) {
    Normal->SetActive(isNormal);
    Resource->SetActive(!isNormal);
    ShowRssBuilding(area, slot);
}

// Needs the list template and the area's row; without either it returns before it touches the
// title or the offers.
void UI_Home_BuildingSelect::ShowRssBuilding(int SelArea, int SelSlotNum) {
    Debuger::Log(fmt::format("ShowRssBuilding{},{}", SelArea, SelSlotNum));
    const Maybe<BuildAreaData> area = SysPluginHome::GetBuildAreaData(SelArea);
    if (!ResItem || !area) return;

    // Two parallel lists tally the buildings by type, with type 0 marking a free entry. Slots
    // holding types 7, 7, 3 and nothing give types {7, 3, 0, 0} and counts {2, 1, 0, 0}. One entry
    // for each slot is enough, since there can't be more types than slots. The max keeps a
    // negative limit from turning into a huge size.
    std::vector<int> types(std::max(area->m_AreaBuildLimit, 0), 0);
    std::vector<int> counts(types.size(), 0);
    // Slots are numbered from 1, so the limit itself is included.
    for (int slot = 1; slot <= area->m_AreaBuildLimit; ++slot) {
        const Maybe<BuildSlotInfo> info = SysPluginHome::GetBuildSlotInfo(SelArea, slot);
        const Maybe<BuildData> row = info ? SysPluginHome::GetBuildData(info->data_id) : Maybe<BuildData>{};
        if (!row) continue;
        for (size_t i = 0; i < types.size(); ++i) {
            if (types[i] == row->m_BuildType) {
                ++counts[i];
                break;
            }
            // Entries fill from the front, so the first free one proves that the type has not been
            // met before. The break keeps it from being entered twice.
            if (types[i] == 0) {
                types[i] = row->m_BuildType;
                counts[i] = 1;
                break;
            }
        }
    }

    const Ref<UI_TitleController> title = Child<UI_TitleController>("Top03");
    // Only the close button gets a handler; the back handler is set to null.
    title->RegisterOnBack(nullptr);
    title->RegisterOnClose({this, &UI_Home_BuildingSelect::OnClose});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(kTitle));

    // One card sits at the top of a page no higher than it and the button; a list takes the page's whole height.
    const Ref<ui::Widget> page = Find<ui::Widget>("Side");
    // m_BuildPosition and m_BuildType are read with the same index: the position names the slot
    // that the type is kept for. The first match ends the method, so the list below is not built
    // for such a slot.
    for (size_t j = 0; j < area->m_BuildPosition.size(); ++j) {
        if (area->m_BuildType.at(j) != 0 && area->m_BuildPosition.at(j) == SelSlotNum) {
            WindowFit::SetHeight(page, kOneCardHeight);
            return ShowNormalBuilding(SelArea, SelSlotNum, area->m_BuildType.at(j), *area, counts, types);
        }
    }
    WindowFit::SetHeight(page, kListHeight);

    // A second call starts from nothing: the old tweeners, order, offers and choice are dropped
    // before new items are added. Otherwise the old offers would stay beside the new ones.
    BtnTween.clear();
    SetBuildAction(nullptr);
    SetTextIfPresent(BuildBtn->Find<ui::Label>("Label"), Format::GetTextData(kBuild));
    for (const Ref<Node>& old : m_Offers) Discard(old);
    m_Offers.clear();
    m_Chosen = nullptr;
    // Nothing is chosen yet, so the button builds nothing and wears its grey look until a building is chosen.
    ShowIfPresent(BuildBtn->Find("Actived"), false);
    ShowIfPresent(BuildBtn->Find("Disabled"), true);
    for (size_t j = 0; j < area->m_BuildType.size(); ++j) {
        // Type 0 is an unused entry of the area's row.
        if (area->m_BuildType.at(j) == 0) continue;
        if (!SysPluginHome::GetBuildTypeData(area->m_BuildType.at(j)) ||
            !SysPluginHome::GetBuildDataByType(area->m_BuildType.at(j))) {
            // A type that the tables do not describe is left out of the list.
            Debuger::Log(fmt::format("[UI_Home_BuildingSelect] no rows of building type {}", area->m_BuildType.at(j)));
            continue;
        }
        // ResItem serves as the template, and the copies go under its own parent, where the grid
        // below lays them out.
        const Ref<Node> item = ui::AddChild(ResItem->Parent(), ResItem);
        item->SetActive(true);
        m_Offers.push_back(item);
        const Offer offer = Assess(*area, static_cast<int>(j), counts, types);
        ShowOffer(item, offer, false);
        const int idx = static_cast<int>(j);
        // The handler keeps copies of the type and of its availability as they are now, so a tap
        // acts on the state at the time the list was filled. m_Chosen is set before OnSelect so
        // that IsChosen already answers for this item.
        ui::Listen(item->Child("Btn")).click = {this, [=, this, type = offer.type, ok = offer.available] {
                                                    m_Chosen = item;
                                                    OnSelect(idx, SelArea, SelSlotNum, type, ok);
                                                }};
        if (const Ref<ui::Tweener> tween = item->GetComponent<ui::Tweener>()) BtnTween.push_back(tween);
    }
    // Hidden children are left out of the layout and so take up no cell.
    if (const Ref<ui::Grid> grid = ResItem->Parent()->GetComponent<ui::Grid>()) {
        grid->skipHidden = true;
        grid->Reposition();
    }
}

// Works out whether entry j of the area can be ordered now. The index must be valid in both
// m_BuildType and m_BuildLimit, since at() throws otherwise. With a limit of 2 and 2 standing, the
// offer is full and stays unavailable; a limit of 0 or less sets no cap.
UI_Home_BuildingSelect::Offer UI_Home_BuildingSelect::Assess(const BuildAreaData& area, int j,
                                                             std::span<const int> counts, std::span<const int> types) {
    Offer offer;
    offer.type = area.m_BuildType.at(j);
    offer.limit = area.m_BuildLimit.at(j);
    // A type that does not stand in the area is not found here and keeps its count of 0.
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i] == offer.type) offer.count = counts[i];
    }
    offer.first = SysPluginHome::GetBuildDataByType(offer.type);
    // A kind that the area already holds as many of as it may is not offered, whatever else it meets.
    offer.full = offer.limit > 0 && offer.count >= offer.limit;
    // Without a first row there is no id to check, so the offer stays unavailable. All three
    // checks must pass: required buildings, required technology and resources.
    if (offer.first && !offer.full) {
        offer.available = SysPluginHome::IsCanBuildByBuild(offer.first->m_ID, nullptr) &&
                          SysPluginHome::IsCanBuildByTech(offer.first->m_ID, nullptr) &&
                          SysPluginHome::ResourceCheck(*offer.first);
    }
    return offer;
}

// Shows one of the item's two parts, Active or Disabled, and writes only into the one shown. With
// sharedName the name goes to a label that lies outside both parts, as on the single card; a list
// item has a name label in each part.
void UI_Home_BuildingSelect::ShowOffer(const Ref<Node>& item, const Offer& offer, bool sharedName) {
    const Maybe<BuildTypeData> type = SysPluginHome::GetBuildTypeData(offer.type);
    const std::string name = type ? Format::GetTextData(type->m_NameID) : "";
    const Ref<Node> active = item->Child("Btn/Active");
    const Ref<Node> disabled = item->Child("Btn/Disabled");
    active->SetActive(offer.available);
    disabled->SetActive(!offer.available);
    const Ref<Node> shown = offer.available ? active : disabled;
    if (sharedName) {
        SetTextIfPresent(item->Find<ui::Label>("Btn/Name"), name);
    } else {
        SetTextIfPresent(shown->Find<ui::Label>("Name"), name);
    }
    if (offer.available) {
        SetTextIfPresent(shown->Find<ui::Label>("Desc"), type ? Format::GetTextData(type->m_DescriptionID) : "");
    } else {
        // The availability flag alone does not tell why an offer is refused, so the two
        // requirement checks run again. If both pass and the kind is not full, resources are what
        // is lacking.
        const bool onlyResources = offer.first && SysPluginHome::IsCanBuildByBuild(offer.first->m_ID, nullptr) &&
                                   SysPluginHome::IsCanBuildByTech(offer.first->m_ID, nullptr);
        // The reasons are tried in order, and the cap comes first: at 2 of 2 the text says so even
        // when resources are short as well. The list of requirements appears only when a building
        // or technology check has failed.
        SetTextIfPresent(shown->Find<ui::Label>("Need"), offer.full      ? Format::GetTextData(kNoMoreOfThisKind)
                                                         : onlyResources ? Format::GetTextData(kShortOfResources)
                                                         : offer.first   ? Requirements(*offer.first)
                                                                         : "");
    }
    SetTextIfPresent(shown->Find<ui::Label>("Count"), fmt::format("{}/{}", offer.count, offer.limit));
}

// Draws the offer on the one fixed card instead of copying a template. BuildCount and BuildType
// are the parallel tallies from ShowRssBuilding and must be passed on together.
void UI_Home_BuildingSelect::ShowNormalBuilding(int SelArea, int SelSlotNum, int SingleBuildType,
                                                const BuildAreaData& area, std::span<const int> BuildCount,
                                                std::span<const int> BuildType) {
    Normal->SetActive(true);
    Resource->SetActive(false);
    BtnTween.clear();
    SetBuildAction(nullptr);
    SetTextIfPresent(BuildBtn->Find<ui::Label>("Label"), Format::GetTextData(kBuild));
    for (size_t i = 0; i < area.m_BuildType.size(); ++i) {
        const int type = area.m_BuildType.at(i);
        // A nonzero SingleBuildType lets only its own entry through.
        if (type == 0 || (SingleBuildType != 0 && type != SingleBuildType)) continue;
        SingleItem->SetActive(true);
        const Offer offer = Assess(area, static_cast<int>(i), BuildCount, BuildType);
        ShowOffer(SingleItem, offer, true);
        // The id is 0 when the type has no row, but such an offer is never available, so no
        // handler is given that id.
        const int buildId = offer.first ? offer.first->m_ID : 0;
        // A card in its disabled look orders nothing, as the grey Build beside it.
        ui::Listener& card = ui::Listen(SingleItem->Child("Btn"));
        // The card is reused from call to call, so an earlier order must be removed even when this
        // offer gets none.
        card.click.Clear();
        if (offer.available) card.click = {this, [=, this] { Build(SelArea, SelSlotNum, buildId); }};
        // The only type counts as chosen at once, so its preview appears without a tap. BtnTween
        // was emptied above, so the index 0 moves nothing.
        if (SingleBuildType > 0) OnSelect(0, SelArea, SelSlotNum, type, offer.available);
    }
}

// Makes one type the current choice: the old preview goes first, then the new one is shown and the
// build button is armed for it. It can be called without a tap, as ShowNormalBuilding does.
void UI_Home_BuildingSelect::OnSelect(int idx, int SelArea, int SelSlotNum, int BuildType, bool IsActive) {
    for (size_t i = 0; i < BtnTween.size(); ++i) BtnTween[i]->Play(static_cast<int>(i) == idx);
    ClearSelBuilding();
    const Ref<MyHome> home = MyHome::instance;
    if (!home) return;
    const Maybe<BuildData> row = SysPluginHome::GetBuildDataByType(BuildType);
    if (!row) return;
    Ref<Node> base;
    // The returned node is kept so that ClearSelBuilding can discard it on the next choice or on
    // closing.
    CurrSelObj = home->ShowBuildingObj(SelArea, SelSlotNum, *row, base);
    SetBuildAction(nullptr);
    // The button looks as the chosen offer is, not as the last one listed.
    ShowIfPresent(BuildBtn->Find("Actived"), IsActive);
    ShowIfPresent(BuildBtn->Find("Disabled"), !IsActive);
    // An unavailable choice still gets its preview, but the button is left without an order.
    if (IsActive) SetBuildAction({this, [=, this, id = row->m_ID] { Build(SelArea, SelSlotNum, id); }});
}

// The click handler does not hold the order itself; it looks up m_BuildAction at the time of the
// tap. An empty action therefore makes the button do nothing, and each call replaces the previous
// order.
void UI_Home_BuildingSelect::SetBuildAction(Action<> action) {
    m_BuildAction = std::move(action);
    ui::Listen(BuildBtn).click = {this, [this] {
                                      if (m_BuildAction) m_BuildAction();
                                  }};
}

// Without a MyHome nothing is ordered and the window stays open.
void UI_Home_BuildingSelect::Build(int SelArea, int SelSlotNum, int BuildID) {
    if (const Ref<MyHome> home = MyHome::instance) {
        // The window goes at once, so a second tap cannot order the building again.
        SetBuildAction(nullptr);
        home->AreaBuilding_Build(SelArea, SelSlotNum, BuildID, false, false);
        OnClose();
    }
}

// The reference is emptied after the discard, so repeated calls do nothing; OnSelect and OnClose
// both rely on that.
void UI_Home_BuildingSelect::ClearSelBuilding() {
    if (!CurrSelObj) return;
    Discard(CurrSelObj);
    CurrSelObj = nullptr;
}

// The player's way out, also taken after an order: it drops the preview, returns to the main
// scene, reverts the camera tween and clears the selected area. The camera and the home may be
// absent and are checked first.
void UI_Home_BuildingSelect::OnClose() {
    ClearSelBuilding();
    BtnTween.clear();
    FlowMgr::instance->BackToMainScene(true);
    if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
    if (MyHome::instance) MyHome::instance->ClearSelArea();
}

// Unlike OnClose, this only unloads the window's own scene and clears the selected slot; the
// preview and the camera are left as they are.
void UI_Home_BuildingSelect::Close() {
    FlowMgr::instance->UnLoadScene(SceneIdx);
    if (MyHome::instance) MyHome::instance->ClearSelSlot();
}
