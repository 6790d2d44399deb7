/*
 * Runs the map's info window: it finds the two pages, shows one while hiding the other, and puts
 * the window on the UI stack so that it can be closed from there. An opening finds the parts,
 * hides the other page, fills the wanted one, then tweens it and stacks the window. Closing takes
 * the window off the stack and unloads its scene. March reports go on to the resource page while
 * it shows. The static helpers at the end do the row, drop icon and scroll work that a page calls
 * for itself.
 */
#include "client/galaxy/info/GalaxyUIInfo_Mgr.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/galaxy/info/GalaxyUIInfo_Hunt.h"
#include "client/galaxy/info/GalaxyUIInfo_Res01.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/helpers/Extension.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(GalaxyUIInfo_Mgr);

namespace {

constexpr float kDropIconSize = 0.65f;

}  // namespace

void GalaxyUIInfo_Mgr::OnCreated() {
    instance = this;
}

void GalaxyUIInfo_Mgr::OnDestroyed() {
    // A newer window may already have taken `instance` over in OnCreated; the test keeps the older
    // one's end from clearing it.
    if (instance.Get() == this) instance = nullptr;
}

void GalaxyUIInfo_Mgr::OnStarted() {
    FindPages();
}

// Called from OnStarted and from each opening, so that an opening that comes before OnStarted
// still finds its pages. `Resource` doubles as the mark that the search is done.
void GalaxyUIInfo_Mgr::FindPages() {
    if (Resource) return;
    Resource = Child<GalaxyUIInfo_Res01>("Resource");
    Hunt = Child<GalaxyUIInfo_Hunt>("Hunt");
    bg = Child("BG");
    ui::Listen(bg).click = {this, &GalaxyUIInfo_Mgr::CloseUI};
}

void GalaxyUIInfo_Mgr::ShowPage(Ref<Node> page) {
    bg->SetActive(true);
    page->SetActive(true);
    Extension::ReTween(page, false, 0);
    Stack();
}

void GalaxyUIInfo_Mgr::Stack() {
    // The lambda is needed because a pointer to CloseUI keeps its parameter but not the default
    // argument.
    UIManager::Instance().AddUI(GetNode(), {this, [this] { CloseUI(); }});
}

void GalaxyUIInfo_Mgr::OpenResource01UI(const MapObjectData& data, const PlayerSet& player) {
    FindPages();
    Hunt->SetActive(false);
    bg->SetActive(true);
    Resource->ShowMeCollect(data, player);
    ShowPage(Resource->GetNode());
}

void GalaxyUIInfo_Mgr::OpenResource02UI(const MapObjectData& data, const PlayerSet& player) {
    FindPages();
    Hunt->SetActive(false);
    bg->SetActive(true);
    Resource->ShowOthersCollect(data, player);
    ShowPage(Resource->GetNode());
}

void GalaxyUIInfo_Mgr::OpenHuntUI(const MapObjectData& data, int16_t sequenceID) {
    FindPages();
    Resource->SetActive(false);
    bg->SetActive(true);
    Hunt->ShowPage(data, sequenceID);
    // Hunt's own ShowPage has the say on whether the page is up; one left inactive gets no tween
    // and no place on the stack.
    if (!Hunt->IsActive()) return;
    Extension::ReTween(Hunt->GetNode(), false, 0);
    Stack();
}

void GalaxyUIInfo_Mgr::CloseUI(Ref<Node>) {
    // The node leaves the stack before its scene is unloaded, so that the stack is not left with
    // an entry for a window that is going away.
    UIManager::Instance().RemoveUI(GetNode(), false);
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::GalaxyInfo);
}

void GalaxyUIInfo_Mgr::OnArmySequenceChange(const std::string& playerName, int troopID) {
    // `Resource` is empty until FindPages has run. A hidden page may still hold the march of an
    // earlier opening, and must not close the window while the hunting page shows.
    if (Resource && Resource->IsActiveInHierarchy()) Resource->OnArmySequenceChange(playerName, troopID);
}

void GalaxyUIInfo_Mgr::OnArmySequenceRemove(const std::string& playerName, int troopID) {
    if (Resource && Resource->IsActiveInHierarchy()) Resource->OnArmySequenceRemove(playerName, troopID);
}

// Items are paired with their counts before the icons are touched, so that an id without a row is
// dropped together with its count. With 5 ids of which one has no row, and a pool of 6, icons 0 to
// 3 are filled, 4 and 5 are hidden, and 4 is returned.
int GalaxyUIInfo_Mgr::ShowDrops(int dropGroup, Ref<Node> iconTemplate, Ref<ui::Grid> grid,
                                HintWindowDirection direction, std::vector<Ref<UI_ItemIcon_Old>>& pool) {
    std::vector<int> ids, counts, equipment, equipmentCounts;
    // A group of 0 or less leaves the lists empty, which hides the whole pool and returns 0.
    if (dropGroup > 0) SysPluginData::GetDropListArrayByDropGroupID(dropGroup, ids, counts, equipment, equipmentCounts);
    std::vector<std::pair<ItemData, int>> kept;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (const Maybe<ItemData> item = SysPluginData::GetItemData(ids[i])) {
            kept.emplace_back(*item, i < counts.size() ? counts[i] : 0);
        }
    }
    while (pool.size() < kept.size()) {
        const Ref<Node> copy = iconTemplate->Clone(grid->GetNode());
        const Ref<UI_ItemIcon_Old> icon = copy->GetOrAddComponent<UI_ItemIcon_Old>();
        // Set only when an icon is made: a pooled icon keeps the direction of the call that
        // created it.
        icon->SetUp(direction);
        pool.push_back(icon);
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        const bool shown = i < kept.size();
        pool[i]->SetActive(shown);
        if (shown) pool[i]->SetItemData(kept[i].first, kept[i].second, kDropIconSize, true, false, true);
    }
    grid->Reposition();
    return static_cast<int>(kept.size());
}

// `found` runs parallel to `rows`, and the shorter of the two ends the loop. A row that the page
// lacks leaves an empty entry at its index, so callers test an entry before using it.
void GalaxyUIInfo_Mgr::SetUpPage(const Ref<Node>& page, TextId title, std::span<const PageRow> rows,
                                 std::span<Ref<Node>> found) {
    for (size_t row = 0; row < rows.size() && row < found.size(); ++row) {
        found[row] = page->Find(rows[row].path);
        if (!found[row]) continue;
        if (const Ref<ui::Label> label = found[row]->Find<ui::Label>("Name/Label")) {
            label->SetText(SysPlugin::Sys_GetTextData(rows[row].title));
        }
    }
    page->Child<ui::Label>("Title/LabelTitle")->SetText(SysPlugin::Sys_GetTextData(title));
    ui::Listen(page->Child("Title/Close/Btn")).click = [](Ref<Node> tapped) {
        // The window is looked up at the tap and not captured, so a tap with no window alive does
        // nothing.
        if (Instance()) Instance()->CloseUI(tapped);
    };
}

void GalaxyUIInfo_Mgr::SettleAfterDrag(const Ref<ui::ScrollView>& scroll, Vec2 rest) {
    if (scroll->CanScroll()) {
        scroll->keepInside = true;
        return;
    }
    scroll->keepInside = false;
    scroll->SpringTo(rest);
}
