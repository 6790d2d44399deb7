// Which frame, which buttons and which notices the menu shows for each kind of object.

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/menu/MenuParts.h"
#include "client/galaxy/overlays/GalaxyUITroopMenuBtnInfo.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/PlayTween.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

// Filled with two arguments, the x and y of the point that GetMapBigPoint returns, in that order.
constexpr TextId kMapLocation = 100001001;

}  // namespace

// Layouts

void GalaxyUISpacePopUp::SetType(int newType) {
    // Each call rebuilds the page: CloseNewUIAll runs before anything is shown, then the group's
    // root, background and fixed buttons are chosen, and ShowFrame picks the parts inside. Callers
    // bind the buttons afterwards with RefreshPopUp, which needs the m_NewListObjBtns chosen here.
    // Both flags above the type check are dropped, so a page that wants one of them must set it
    // after this call.
    m_IsShowUSEMonster = false;
    m_FollowsMarch = false;
    // Raised on a real change and not lowered here, so the change stays pending through repeated
    // calls with the same type until _UpdatePerSec has handled it.
    if (newType != m_CurrentPopupType) m_bTypeChanged = true;
    m_CurrentPopupType = newType;
    CloseNewUIAll();
    // A number outside the known range ends here, after the old page was closed, so no group is
    // opened for it.
    if (newType > Type5 || newType < 0) return;

    // The text comes from SelCoord, so a caller must store the new selection before it calls
    // SetType, or the label names the place selected before.
    const auto location = [this](const Ref<ui::Label>& label) {
        if (!label) return;
        const Point shown = Format::GetMapBigPoint(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
        label->SetText(Format::Text(kMapLocation, shown.x, shown.y));
    };
    // Drops what an earlier page was following, together with its timer flag, for the groups that
    // have no countdown.
    const auto stopFollowing = [this] {
        m_FollowTMInfo = nullptr;
        m_RefreshTime = false;
    };

    // The chain tests upper bounds only, so it relies on type numbers rising group by group.
    // Type2_3, for instance, fails this test and passes the next one. A new type numbered outside
    // its group's span would open another group's root.
    if (newType <= Type1_12) {
        ShowIfPresent(m_Type1Obj, true);
        m_CurrentBG = m_Type1BG;
        ShowIfPresent(m_Type1BtnMarkObj, true);
        ShowIfPresent(m_Type1BtnShareObj, true);
        SetMarkIcon(m_Type1BtnMarkObj);
        ShowIfPresent(m_Type1BtnGridObj, true);
        m_NewListObjBtns = m_Type1ListObjBtns;
        location(m_Type1LocationLabelObj);
        stopFollowing();
    } else if (newType <= Type2_6) {
        // This group does not call stopFollowing: ShowPirateBuilding and ShowCoreObj set
        // m_RefreshTime before they call SetType, and clearing it here would undo that.
        ShowIfPresent(m_Type2Obj, true);
        m_CurrentBG = m_Type2BG;
        ShowIfPresent(m_Type2BtnMarkObj, true);
        ShowIfPresent(m_Type2BtnShareObj, true);
        ShowIfPresent(m_Type2BtnGridObj, true);
        m_NewListObjBtns = m_Type2ListObjBtns;
        SetMarkIcon(m_Type2BtnMarkObj);
        location(m_Type2LocationLabelObj);
    } else if (newType <= Type3_3) {
        ShowIfPresent(m_Type3Obj, true);
        m_CurrentBG = m_Type3BG;
        ShowIfPresent(m_Type3BtnMarkObj, true);
        ShowIfPresent(m_Type3BtnShareObj, true);
        SetMarkIcon(m_Type3BtnMarkObj);
        // Emptied so that RefreshPopUp cannot bind buttons into the slots of the group shown
        // before.
        m_NewListObjBtns.clear();
        location(m_Type3LocationLabelObj);
        stopFollowing();
    } else if (newType == Type4) {
        m_CurrentBG = m_Type4BG;
        m_NewListObjBtns = m_Type4ListObjBtns;
        ShowIfPresent(m_Type4Obj, true);
        ShowIfPresent(m_Type4BtnObj, true);
        stopFollowing();
        // Type4 and Type5 have a single layout each and no case in ShowFrame, so both branches
        // leave early.
        return;
    } else {
        m_CurrentBG = m_Type5BG;
        ShowIfPresent(m_Type5Obj, true);
        stopFollowing();
        ShowIfPresent(m_Type5BtnMarkObj, true);
        SetMarkIcon(m_Type5BtnMarkObj);
        return;
    }
    ShowFrame(newType);
}

void GalaxyUISpacePopUp::ShowFrame(int type) {
    // One layout within a group. The flags are given by position after the parts and default to
    // the usual case, so a row spells them out only where it departs: {frame, parts, false, true,
    // false} hides the bookmark button, keeps sharing and leaves the mark icon untouched.
    struct Frame {
        Ref<Node> frame;
        std::vector<Ref<Node>> parts;
        bool bookmark = true;
        bool share = true;
        bool markIcon = true;
    };
    // SetType has already switched the group's bookmark and share buttons on, so a false flag has
    // to hide them here and cannot simply skip them.
    const auto show = [this](const Frame& frame, const Ref<Node>& mark, const Ref<Node>& share) {
        ShowIfPresent(frame.frame, true);
        for (const Ref<Node>& part : frame.parts) ShowIfPresent(part, true);
        ShowIfPresent(mark, frame.bookmark);
        ShowIfPresent(share, frame.share);
        if (frame.markIcon) SetMarkIcon(mark);
    };
    // The state row's second line is only for universe objects, which fill it themselves.
    const auto hideStateLine = [](const Ref<Node>& obj) {
        if (!obj) return;
        ShowIfPresent(obj->Find("State/Table/Label_2"), false);
        RepositionIfPresent(obj->Find("State/Table"));
    };

    const Ref<Node>& f1 = m_Type1Frame01Obj;
    const Ref<Node>& f2 = m_Type1Frame02Obj;
    switch (type) {
        case Type1_1: show({f1, {m_Type1Frame01Info01Obj}}, m_Type1BtnMarkObj, m_Type1BtnShareObj); break;
        case Type1_2:
            show({f1, {m_Type1Frame01Info02Obj, m_Type1Frame01ObjObj}}, m_Type1BtnMarkObj, m_Type1BtnShareObj);
            hideStateLine(m_Type1Frame01ObjObj);
            break;
        case Type1_3: show({f1, {m_Type1Frame01Info03Obj}}, m_Type1BtnMarkObj, m_Type1BtnShareObj); break;
        case Type1_4:
            show(
                {f2,
                 {m_Type1Frame02Info01Obj, headParent, m_Type1PlayerPicObj ? m_Type1PlayerPicObj->GetNode() : nullptr}},
                m_Type1BtnMarkObj, m_Type1BtnShareObj);
            // Frame has no flag for the info button, so this page turns it off by itself.
            ShowIfPresent(m_Type1BtnInfoObj, false);
            break;
        case Type1_5:
            show({f2, {m_Type1Frame02Info02Obj, m_Type1Frame02ObjObj}}, m_Type1BtnMarkObj, m_Type1BtnShareObj);
            break;
        case Type1_6:
            // The one layout with the progress node. _UpdatePerSec fills that bar only while the
            // type is Type1_6, so the two must stay in step.
            show({f2, {m_Type1Frame02Info03Obj, m_Type1Frame02ObjObj, m_Type1Frame02ObjProgress}}, m_Type1BtnMarkObj,
                 m_Type1BtnShareObj);
            break;
        // These types look alike and differ in their buttons. Type1_7, for one, serves both allied
        // and enemy fields, and _UpdateBtnAndType hands each its own list.
        case Type1_7:
        case Type1_10:
        case Type1_11:
            show({f2, {m_Type1Frame02Info03Obj, m_Type1Frame02ObjObj}}, m_Type1BtnMarkObj, m_Type1BtnShareObj);
            break;
        case Type1_8:
            show({f2, {m_Type1Frame02Info01Obj, m_Type1Frame02ObjObj}}, m_Type1BtnMarkObj, m_Type1BtnShareObj);
            break;
        case Type1_9:
            show({f2, {m_Type1Frame02Info04Obj, m_Type1Frame02ObjObj}}, m_Type1BtnMarkObj, m_Type1BtnShareObj);
            break;
        case Type1_12:
            show({f2, {m_Type1Frame02Info05Obj, m_Type1Frame02ObjObj}, false, false}, m_Type1BtnMarkObj,
                 m_Type1BtnShareObj);
            break;
        case Type2_1:
            // Here the bookmark flag is the member m_Type2_1, not a constant, which is why
            // ShowPirateBuilding sets it before SetType.
            show({m_Type2Frame01Obj, {m_Type2Frame01Info01Obj, m_Type2Frame01ObjObj}, m_Type2_1}, m_Type2BtnMarkObj,
                 m_Type2BtnShareObj);
            hideStateLine(m_Type2Frame01ObjObj);
            break;
        case Type2_2:
            show({m_Type2Frame01Obj, {m_Type2Frame01Info02Obj}}, m_Type2BtnMarkObj, m_Type2BtnShareObj);
            break;
        case Type2_3:
            show({m_Type2Frame02Obj, {m_Type2Frame02Info01Obj}}, m_Type2BtnMarkObj, m_Type2BtnShareObj);
            break;
        case Type2_4:
            show({m_Type2Frame02Obj, {m_Type2Frame02Info02Obj}}, m_Type2BtnMarkObj, m_Type2BtnShareObj);
            break;
        case Type2_5:
            show({m_Type2Frame02Obj, {m_Type2Frame02Info03Obj}, false, false, false}, m_Type2BtnMarkObj,
                 m_Type2BtnShareObj);
            break;
        case Type2_6:
            show({m_Type2Frame01Obj, {m_Type2Frame01ObjObj, m_Type2Frame01Info02Obj}, false, true, false},
                 m_Type2BtnMarkObj, m_Type2BtnShareObj);
            // The page shares its frame with Type2_1, whose Info01 block must not stay visible
            // beside Info02.
            ShowIfPresent(m_Type2Frame01Info01Obj, false);
            break;
        // No frame is passed for this group, since SetType has already shown its root and only the
        // parts vary.
        case Type3_1: show({nullptr, {m_Type3Info01Obj, m_Type3ObjObj}}, m_Type3BtnMarkObj, m_Type3BtnShareObj); break;
        case Type3_2: show({nullptr, {m_Type3Info03Obj}}, m_Type3BtnMarkObj, m_Type3BtnShareObj); break;
        case Type3_3: show({nullptr, {m_Type3Info02Obj, m_Type3ObjObj}}, m_Type3BtnMarkObj, m_Type3BtnShareObj); break;
        default: break;
    }
}

GalaxyUISpacePopUp::BtnList& GalaxyUISpacePopUp::AddShowBtn(const BtnList* addArray) {
    // The returned reference is this member list itself, so its content lasts only until the next
    // call. It is emptied before addArray is read, so tempShowPopType must not be passed in.
    tempShowPopType.clear();
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    // A missing position counts as map 0. If both are missing they compare equal and the buttons
    // are allowed; if only one is missing, any nonzero map on the other side gives the notice.
    const int viewMap = galaxy && galaxy->currViewPos ? galaxy->currViewPos->map_id : 0;
    const int homeMap = home ? home->map_id : 0;
    if (viewMap != homeMap) {
        ShowDifferentMapMsg(true);
        return tempShowPopType;
    }
    // Called on the normal path too, because a notice raised for another map would otherwise stay
    // on the page. A null addArray still gets this far and yields an empty list.
    ShowDifferentMapMsg(false);
    if (addArray) tempShowPopType.insert(tempShowPopType.end(), addArray->begin(), addArray->end());
    return tempShowPopType;
}

void GalaxyUISpacePopUp::ShowDifferentMapMsg(bool isDifferent) {
    // All frames are updated, not just the visible one, so the result does not depend on whether
    // the layout was chosen before or after.
    const auto notice = [isDifferent](const Ref<Node>& under, std::string_view path) {
        if (!under) return;
        const auto label = under->Find<ui::Label>(path);
        if (!label) return;
        label->SetText(Format::GetTextData(STR_ID_DIFF_MAP_CANT_USE_BTN));
        label->GetNode()->SetActive(isDifferent);
    };
    notice(m_Type1Frame01Obj, "Label");
    notice(m_Type1Frame02Obj, "Label");
    notice(m_Type2Frame01Obj, "Label");
    notice(m_Type2Frame02Obj, "Label");
    notice(m_Type4Obj, "Content/Label");
}

void GalaxyUISpacePopUp::RefreshPopUp(const BtnList* listType) {
    if (!listType) return;
    // The list may be tempShowPopType itself, which the binding below must not see change.
    const BtnList shown = *listType;
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < static_cast<int>(listObjBtn.size()); ++i) {
        ShowIfPresent(listObjBtn.at(i).btn, i < count);
    }
    for (const Ref<UniversalButton>& button : m_NewListObjBtns) ShowIfPresent(button->GetNode()->Parent(), true);

    // Slots and wanted buttons may differ in number. With 3 wanted and 5 slots, slots 0 to 2 are
    // bound and 3 and 4 hidden; with 6 wanted and 4 slots, the last two find no slot.
    const int bound = std::min(count, static_cast<int>(m_NewListObjBtns.size()));
    for (int i = 0; i < static_cast<int>(m_NewListObjBtns.size()); ++i) {
        const Ref<Node> parent = m_NewListObjBtns.at(i)->GetNode()->Parent();
        ShowIfPresent(parent, true);
        if (i >= bound) {
            ShowIfPresent(parent, false);
            continue;
        }
        // Both button sets take the same entry at the same index, so button i means the same
        // action in either one. This set may be shorter, hence its own bound.
        if (i < static_cast<int>(listObjBtn.size())) {
            GalaxyPopupBtn& bottom = listObjBtn.at(i);
            SetBtn(bottom, shown.at(i));
            if (bottom.btntween) {
                // Buttons are reused between objects, so a running tween and its highlight must
                // not carry over to the new action.
                bottom.btntween->StopAllTasks();
                ShowIfPresent(bottom.btn->Find("Selected"), false);
            }
        }
        SetNewBtn(m_NewListObjBtns.at(i), shown.at(i));
    }
    // Laid out last, once every slot's visibility is settled.
    RepositionIfPresent(m_Type1BtnGridObj ? m_Type1BtnGridObj->GetNode() : nullptr);
    RepositionIfPresent(m_Type2BtnGridObj ? m_Type2BtnGridObj->GetNode() : nullptr);
}

bool GalaxyUISpacePopUp::CheckInBookmark(const UserMapInfo& map) const {
    // A plain scan over the saved marks. Map, x and y must all agree, so the same x and y on
    // another map is no match; an entry that cannot be read is skipped, and no marks means false.
    const int count = SysPluginGalaxy::GetGetBookMarkCount();
    for (int i = 0; i < count; ++i) {
        const Maybe<BookMarkInfo> mark = SysPluginGalaxy::GetBookMarkInfo(i);
        if (mark && mark->map_id == map.map_id && mark->map_x == map.map_x && mark->map_y == map.map_y) return true;
    }
    return false;
}
