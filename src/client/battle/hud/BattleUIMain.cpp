/*
 * Drives the main HUD of a battle: the message log, skill captions, names, ship counts and hull
 * bars of both sides, and the timeline with its folders of events. State comes in through the
 * setters, and a jump in time goes out through SetTime, whether the player clicked an event or let
 * go of the thumb. SetTotalSec has to come before SetTimePoint, since points are placed by the
 * total of that moment and do not move when it changes. While the thumb is held, m_OnDrag keeps
 * playback from writing to the slider. A folder's open state is kept in m_TimeLineFolderSwitch
 * under its point's node.
 */
#include "client/battle/hud/BattleUIMain.h"

#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/HPSetting.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(BattleUIMain, {"SwitchSpeed", &BattleUIMain::SwitchSpeed},
                   {"SwitchMsgMode", &BattleUIMain::SwitchMsgMode});

namespace {

// The greatest number of log lines in the two modes that SwitchMsgMode changes between.
constexpr int kFullLog = 3;
constexpr int kCompactLog = 1;
constexpr float kCaptionSeconds = 3;
/// How far a new line of the log slides in, the log's own margin, and how long it takes to show.
constexpr float kLogSlide = 12, kLogFadeSeconds = 0.25f;
// The side's colours: the bar's fill, and the clock, speed icon and marks.
const Color kOurTimeline = *Color::Parse("#9EE7FFFF");
const Color kEnemyTimeline = *Color::Parse("#FFA38EFF");
const Color kOurTint = *Color::Parse("#9EDEF5FF");
constexpr std::string_view kSlow = "number_ba022";
constexpr std::string_view kFast = "number_ba021";

// Seconds are padded and minutes are not: 65 gives 1:05. There are no hours, so 3600 gives 60:00.
std::string Clock(int sec) {
    return Format::Fill("{0}:{1:00}", sec / 60, sec % 60);
}

Ref<ui::Button> ButtonAt(const Ref<Node>& root, std::string_view path) {
    return root ? root->Find<ui::Button>(path) : nullptr;
}

}  // namespace

void BattleUIMain::OnStarted() {
    for (const Ref<Node>& part :
         {m_ObjLogMine, m_ObjLogEnemy, m_ObjFeatureMine, m_ObjFeatureEnemy, m_ObjFeatureBigMine, m_ObjFeatureBigEnemy,
          m_ObjTimeLinePointSet, m_ObjTimeLinePointSingle, m_ObjTimelineGroupLight, m_ObjTimeLineDragHint})
        ShowIfPresent(part, false);
    if (m_ObjTimeLineThumb) {
        ui::Listener& listener = ui::Listen(m_ObjTimeLineThumb);
        listener.dragStart = {this, &BattleUIMain::OnThumbDragStart};
        listener.drag = {this, [this](Ref<Node>, Vec2) { OnThumbDrag(); }};
        listener.dragEnd = {this, &BattleUIMain::OnThumbDragEnd};
    }
    Msg_List.clear();
    Msg_DelList.clear();
    if (!m_BtnSpeed) return;
    if (const Ref<ui::Sprite> icon = m_BtnSpeed->Find<ui::Sprite>("Icon")) icon->SetSprite(kSlow);
    m_BtnSpeed->onClick.Set({this, &BattleUIMain::SwitchSpeed});
    if (m_GridLog) {
        if (const Ref<ui::Button> area = m_GridLog->GetComponent<ui::Button>())
            area->onClick.Set({this, &BattleUIMain::SwitchMsgMode});
    }
}

void BattleUIMain::SwitchSpeed() {
    // The state is read from the global time scale and not from a field, so a scale other than 1,
    // even 0, goes back to 1 with the slow icon.
    const bool fast = Time::Scale() == 1;
    Time::SetScale(fast ? kFastScale : 1);
    if (const Ref<ui::Sprite> icon = m_BtnSpeed ? m_BtnSpeed->Find<ui::Sprite>("Icon") : nullptr)
        icon->SetSprite(fast ? kFast : kSlow);
}

void BattleUIMain::SwitchMsgMode() {
    m_MsgLimitCount = m_MsgLimitCount == kFullLog ? kCompactLog : kFullLog;
    // RemoveUnnecessaryLog leaves one line fewer than its argument, hence the + 1. Going from
    // three lines to one passes 2 and keeps the newest line; going back passes 4 and drops nothing
    // from a log of one.
    RemoveUnnecessaryLog(m_MsgLimitCount + 1);
}

// The lines are stacked by hand: the newest goes to the origin of the grid's node and the older
// ones move on by one cell height. The grid serves as their parent and gives the height.
void BattleUIMain::AddMsg(std::string_view msg, bool isOur) {
    const Ref<Node> prefab = isOur ? m_ObjLogMine : m_ObjLogEnemy;
    if (!prefab || !m_GridLog) return;
    const Vec2 cell = m_GridLog->cell;
    const Ref<Node> line = prefab->Clone(m_GridLog->GetNode());
    line->SetActive(true);
    // A new line fades in and slides a little, no further than the log's margin, so that it stays on the screen.
    line->SetLocalPosition({-kLogSlide, 0, 0});
    line->SetLocalScale(1);
    line->GetOrAddComponent<ui::SpringPosition>()->Begin({});
    if (const Ref<ui::Widget> widget = line->GetComponent<ui::Widget>()) widget->SetAlpha(0);
    ui::TweenTo<ui::TweenAlpha>(line, 1, kLogFadeSeconds);
    SetTextAt(line, "Label03", msg);
    ShowAt(line, "Label03", true);
    for (const std::string_view hidden : {"Label01", "Label02", "Icon"}) ShowAt(line, hidden, false);
    for (size_t index = 0; index < Msg_List.size(); ++index) {
        const Ref<Node>& older = Msg_List[index];
        // In a full log the first line is about to be removed below, so it is not moved.
        if (!older || (index == 0 && static_cast<int>(Msg_List.size()) >= m_MsgLimitCount)) continue;
        const Ref<ui::SpringPosition> spring = older->GetOrAddComponent<ui::SpringPosition>();
        // The step is added to the spring's target and not to the line's present place. A line
        // still moving when two messages follow quickly thus ends exactly two cells further, not
        // somewhere between rows.
        spring->Begin(spring->target + Vec3(0, cell.y, 0));
    }
    // Room is made before the new line is added: with a limit of 3, a log of three is cut to two
    // and the push brings it back to three.
    RemoveUnnecessaryLog(m_MsgLimitCount);
    Msg_List.push_back(line);
}

// Drops lines from the front, where the oldest are, until fewer than maxCount remain. The test for
// an empty list ends the loop when maxCount is 0 or less.
void BattleUIMain::RemoveUnnecessaryLog(int maxCount) {
    while (!Msg_List.empty() && static_cast<int>(Msg_List.size()) >= maxCount) {
        Msg_DelList.push_back(Msg_List.front());
        Msg_List.erase(Msg_List.begin());
    }
    ClearDelList();
}

void BattleUIMain::ClearDelList() {
    for (const Ref<Node>& line : Msg_DelList) {
        if (line) Discard(line);
    }
    Msg_DelList.clear();
}

// Takes both lists, so that lines already set aside for removal go together with those still
// shown.
void BattleUIMain::ClearAllLog() {
    ClearDelList();
    for (const Ref<Node>& line : Msg_List) {
        if (line) Discard(line);
    }
    Msg_List.clear();
}

void BattleUIMain::SetClickExit(Action<> ClickEvent) {
    if (const Ref<ui::Button> exit = ButtonAt(m_TransformRoot, "Exit/Content/Btn"))
        exit->onClick.Set(std::move(ClickEvent));
}

void BattleUIMain::SetClickFree(Action<> ClickEvent) {
    const Ref<ui::Button> free = ButtonAt(m_TransformRoot, "Bottom/Left/Content/Free_Attack/Btn");
    if (!free) return;
    // The caller's action is set first, and the other handlers are added to it. A tap also closes
    // the open folders and reports the first click to the HUD manager, just as a click on a
    // timeline event does.
    free->onClick.Set(std::move(ClickEvent));
    free->onClick += {this, &BattleUIMain::CloseAllTimelineFolder};
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance())
        free->onClick += {hud.Get(), &BattleUIManager::FirstClick};
}

void BattleUIMain::SetFreeButtonVisible(bool visible) {
    ShowIfPresent(m_BtnFree, visible);
}

void BattleUIMain::ShowCaption(const Ref<Node>& caption, bool isOur, std::string_view text) {
    // The checks come before anything is changed, so an empty text or a missing label leaves a
    // caption that is already showing, and its timer, as they are.
    if (text.empty()) return engine::Log::Info("Log is Empty");
    if (!caption) return engine::Log::Info("No set Feature Obj");
    const Ref<Node> holder = caption->Find("Content/Label");
    if (!holder) return engine::Log::Info("No Feature Label Obj");
    const Ref<ui::Label> label = holder->GetComponent<ui::Label>();
    if (!label) return engine::Log::Info("No Feature Label Component");
    label->SetText(text);
    caption->SetActive(true);
    engine::Tween& timer = isOur ? m_TimerFeatureMine : m_TimerFeatureEnemy;
    // The earlier timer has to go first. Without this, a caption shown again after 2 seconds would
    // be hidden 1 second later by the timer of its first showing.
    timer.Kill();
    timer = engine::Tween::After(kCaptionSeconds, {this, [caption] {
                                                       if (caption) caption->SetActive(false);
                                                   }});
    BattleUtil::SetTweenFactor(caption, 0);
    Extension::ReTween(caption, false, 0);
}

void BattleUIMain::ShowFeature(bool isOur, std::string_view StrLog) {
    ShowCaption(isOur ? m_ObjFeatureMine : m_ObjFeatureEnemy, isOur, StrLog);
}

void BattleUIMain::ShowFeatureBig(bool isOur, std::string_view StrLog) {
    ShowCaption(isOur ? m_ObjFeatureBigMine : m_ObjFeatureBigEnemy, isOur, StrLog);
}

// A missing or empty name is logged and the label keeps the text it had.
void BattleUIMain::SetPlayerName(bool isAtk, const Maybe<std::string>& StrName) {
    const Ref<ui::Label> label = isAtk ? m_AtkName : m_DefName;
    if (!StrName) return engine::Log::Info("str is null");
    if (StrName->empty()) return engine::Log::Info("str len == 0 ");
    if (!label) return engine::Log::Info("No Label comp");
    label->SetText(*StrName);
}

void BattleUIMain::SetPlayerShipNum(bool isAtk, int ValL, int ValM, int ValS) {
    const std::tuple<Ref<ui::Label>, int, std::string_view> counts[] = {
        {isAtk ? m_AtkShipCountL : m_DefShipCountL, ValL, "No Label L comp"},
        {isAtk ? m_AtkShipCountM : m_DefShipCountM, ValM, "No Label M comp"},
        {isAtk ? m_AtkShipCountS : m_DefShipCountS, ValS, "No Label S comp"}};
    // The counts are handled one by one, so a missing label is logged and the others are still
    // set.
    for (const auto& [label, value, missing] : counts) {
        if (label) {
            label->SetText(Format::Fill("{0}", value));
        } else {
            engine::Log::Info("{}", missing);
        }
    }
}

namespace {

void ShowPercent(const Ref<ui::Label>& label, float percent) {
    if (!label) return engine::Log::Info("No LabelHP comp");
    // The argument is a share, not a percentage: 0.5 is shown as 50%.
    label->SetText(Format::Fill("{0}%", engine::ToInt(percent * 100)));
}

void SetBar(const Ref<ui::ProgressBar>& bar, float percent) {
    if (!bar) return engine::Log::Info("No Progress comp");
    bar->SetValue(percent);
}

}  // namespace

void BattleUIMain::SetPlayerHPPercent(bool isAtk, float percent) {
    // With the home's bar moved up, the defender's number belongs to the home, and the fleet
    // counts as 0. Both setters then write the same label, so SetHomeHPPercent has to be called
    // after this one, or the number stays at 0%.
    if (!isAtk && m_HomeHpUp) percent = 0;
    SetBar(isAtk ? m_AtkHPProgress : m_DefHPProgress, percent);
    ShowPercent(isAtk ? m_AtkHPNum : m_DefHPNum, percent);
}

void BattleUIMain::SetHomeHPPercent(float percent) {
    SetBar(m_HomeHPProgress, percent);
    if (m_HomeHpUp) ShowPercent(m_DefHPNum, percent);
}

void BattleUIMain::ShowHomeHP() {
    ShowIfPresent(m_HomeHPObj, true);
}

void BattleUIMain::HideHomeHP() {
    ShowIfPresent(m_HomeHPObj, false);
}

void BattleUIMain::MoveHomeHP(bool IsUp) {
    // A repeated call with the same direction must not play the move again.
    if (m_HomeHpUp == IsUp) return;
    ShowHomeHP();
    if (m_HomeHPObj) Extension::ReTween(m_HomeHPObj, !IsUp, 1);
    if (m_DefHPNum) Extension::ReTween(m_DefHPNum->GetNode(), false, IsUp ? 1 : 2);
    // From here on the two HP setters treat the defender's number as the home's or the fleet's.
    // The text itself is not rewritten here; it changes with their next call.
    m_HomeHpUp = IsUp;
}

void BattleUIMain::SetEnemyIcon(bool isPlayer) {
    if (m_DefIcon) m_DefIcon->SetSprite(isPlayer ? "icon_defend03" : "icon_beast");
}

// Makes a bar for one unit and ties them together: the bar is given the unit to follow, and the
// unit keeps the bar in m_HPObj. The unit must not be null. The result is null when the prefab,
// its parent or the HPSetting component is missing, and callers have to expect that.
Ref<HPSetting> BattleUIMain::CreateUnitHP(const Ref<UnitBehavior>& followTarget) {
    const Ref<Node> parent = BattleUtil::bMoveUITest ? m_CanvasHPRoot : m_WidgetHPRoot;
    if (!hpPrefab || !parent) return nullptr;
    const Ref<HPSetting> bar = hpPrefab->Clone(parent)->GetComponent<HPSetting>();
    if (!bar) return nullptr;
    bar->GetNode()->SetActive(true);
    bar->SetCurrHPPercent(followTarget, false);
    followTarget->m_HPObj = bar;
    return bar;
}

void BattleUIMain::SetTotalSec(int sec) {
    // The total is stored before the label is checked, because the slider, the drag and the places
    // of the points are worked out from it even without a label.
    m_TotalSec = sec;
    if (!m_TimelineTotalSec) return engine::Log::Info("Total Time Label miss");
    m_TimelineTotalSec->SetText(Format::Fill("/ {0}:{1:00}", sec / 60, sec % 60));
}

void BattleUIMain::SetCurrSec(int sec) {
    m_CurrSec = sec;
    // The second is remembered during a drag, but neither label nor slider is touched: setting the
    // slider would pull the thumb away from the player and change the value that OnThumbDrag
    // reads.
    if (m_OnDrag) return;
    if (m_TimelineCurrSec) {
        m_TimelineCurrSec->SetText(Clock(sec));
    } else {
        engine::Log::Info("Curr Time Label miss");
    }
    // A battle without rounds has no length: its bar stays at the start.
    if (m_TimelineProgress) {
        // Second 30 of 120 sets the bar to 0.25.
        m_TimelineProgress->SetValue(m_TotalSec == 0 ? 0.0f : static_cast<float>(m_CurrSec) / m_TotalSec);
    } else {
        engine::Log::Info("Curr Progress miss");
    }
}

void BattleUIMain::ClearTimeLine() {
    // The entries go with their points, whose children they are.
    RecycleListAll(m_TimeLineSet);
    m_TimeLineSetSub.clear();
    // The keys are bare node addresses that end with the points. An entry left behind could be
    // taken for the state of a later point at the same address.
    m_TimeLineFolderSwitch.clear();
}

void BattleUIMain::SetTimelineTeam(bool isOur) {
    // The side is kept because OnThumbDragEnd passes it on when the player jumps in time.
    m_IsOur = isOur;
    if (const Ref<ui::Widget> fill = m_TimelineProgress ? m_TimelineProgress->Find<ui::Widget>("Fill") : nullptr)
        fill->SetColor(isOur ? kOurTimeline : kEnemyTimeline);
}

void BattleUIMain::RecycleListAll(std::vector<Ref<Node>>& List) {
    for (const Ref<Node>& node : List) {
        if (node) node->DestroyNow();
    }
    List.clear();
}

Ref<ui::Grid> BattleUIMain::GridOf(const Ref<Node>& point) const {
    return point ? point->FindInChildren<ui::Grid>(true) : nullptr;
}

// Builds one folder for a group of events, placed at the middle of their time span, with a copy of
// the side's entry for each event. An empty group changes nothing, not even the colours. The
// second argument is not used.
void BattleUIMain::SetTimePoint(bool isOur, int, const std::vector<TimeEvent>& events) {
    if (events.empty()) return;
    const Color tint = isOur ? kOurTint : kEnemyTimeline;
    if (m_BtnSpeedIcon) m_BtnSpeedIcon->SetColor(tint);
    for (const Ref<ui::Label>& label : {m_TimelineTotalSec, m_TimelineCurrSec}) {
        if (label) label->SetColor(tint);
    }
    if (m_ObjTimeLineThumb) {
        ShowAt(m_ObjTimeLineThumb, "icon01", isOur);
        ShowAt(m_ObjTimeLineThumb, "icon02", !isOur);
    }
    if (m_BtnFree) {
        ShowAt(m_BtnFree, "Icon01", isOur);
        ShowAt(m_BtnFree, "Icon02", !isOur);
    }
    if (!m_ObjTimeLinePointSet || !m_TimelineProgress) return;
    int greatest = -1, smallest = 999999;
    for (const TimeEvent& event : events) {
        greatest = std::max(greatest, event.Sec);
        smallest = std::min(smallest, event.Sec);
    }
    // Events that share one second get a span of a second to either side, held between 0 and the
    // total. Second 10 gives 9 to 11 and a point at 10; in a battle of 60 seconds, second 60 gives
    // 59 to 60, and whole-number division puts the point at 59.
    if (greatest == smallest) {
        smallest = std::max(smallest - 1, 0);
        greatest = std::min(greatest + 1, m_TotalSec);
    }
    const Ref<Node> point = m_ObjTimeLinePointSet->Clone(m_TimelineProgress->GetNode());
    point->SetActive(true);
    m_TimeLineSet.push_back(point);
    // The key is the point's own node, which FolderSwitch and FolderClick reach as the parent of
    // the grid. The grid therefore has to lie directly under the point.
    m_TimeLineFolderSwitch[point.Get()] = true;
    point->SetLocalPosition(GetTimeLineSecPosition((smallest + greatest) / 2));
    point->SetLocalScale(1);
    const Ref<ui::Grid> grid = GridOf(point);
    if (!grid) return;
    // The grid's own layout is switched off because FolderSwitch places the entries itself and
    // takes just the cell height from it.
    grid->SetEnabled(false);
    const Ref<Node> entry = grid->GetNode()->Find(isOur ? "Avatar01" : "Avatar02");
    for (const TimeEvent& event : events) {
        if (!entry) break;
        const Ref<Node> copy = entry->Clone(grid->GetNode());
        copy->SetName(fmt::format("{}", event.Sec));
        copy->SetLocalScale(entry->LocalScale());
        copy->SetLocalPosition({});
        SetEventData(isOur, copy, event);
        copy->SetActive(false);
        BattleUtil::SetTweenFactor(copy, 1);
        m_TimeLineSetSub.push_back(copy);
    }
    // Both templates have to be gone before FolderSwitch runs. It goes through all children of the
    // grid, so a template left there would be shown as an entry and take up a row.
    for (const std::string_view name : {"Avatar01", "Avatar02"}) {
        if (const Ref<Node> prefab = grid->GetNode()->Find(name)) prefab->DestroyNow();
    }
    // Closes the new folder without animation. CloseOther is false because this is no click, so
    // the HUD manager's FirstClick is not called.
    FolderSwitch(grid, false, false, false);
    ShowAt(point, "Folider/Btn/Off", false);
    for (const auto& [path, ours] : {std::pair{"Folider/Deco01", true},
                                     {"Folider/Btn/Icon01", true},
                                     {"Folider/Btn/Off/Icon01", true},
                                     {"Folider/Deco02", false},
                                     {"Folider/Btn/Icon02", false},
                                     {"Folider/Btn/Off/Icon02", false}})
        ShowAt(point, path, ours == isOur);
    if (const Ref<ui::Button> folder = point->Find<ui::Button>("Folider/Btn"))
        folder->onClick.Set({this, [this, grid] { FolderClick(grid, true); }});
}

// Gives the place of a second in the bar's own coordinates. With a track 400 wide and a total of
// 120, second 30 lies 100 from the left edge, which is 100 left of the middle. Without a track,
// the bar's own widget is measured instead.
Vec3 BattleUIMain::GetTimeLineSecPosition(int sec) const {
    if (!m_TimelineProgress) return {};
    // The track spans the bar; its fill grows with the time played.
    const Ref<ui::Widget> track = m_TimelineProgress->Find<ui::Widget>("Track");
    const Ref<ui::Widget> measure = track ? track : m_TimelineProgress->GetNode()->GetComponent<ui::Widget>();
    if (!measure) return {};
    const float width = measure->Size().x;
    // The bar fills from its left edge, so its back sets where second 0 is.
    const Vec3 p = m_TimelineProgress->GetNode()->ToLocal(measure->GetNode()->Parent()->ToWorld({}));
    // With no total yet, the result is the left edge instead of a division by zero.
    const float along = m_TotalSec == 0 ? 0 : static_cast<float>(sec) * width / static_cast<float>(m_TotalSec);
    return {p.x - width / 2 + along, p.y, p.z};
}

void BattleUIMain::SetEventData(bool isOur, const Ref<Node>& root, const TimeEvent& event) {
    if (!root) return;
    SetTextAt(root, "Btn/Active/Label_Name", event.Description);
    SetTextAt(root, "Btn/Active/Label_Time", Clock(event.Sec));
    if (const Ref<ui::Button> button = root->Find<ui::Button>("Btn")) {
        // The handler keeps its own copy of the event, since the caller's list may be gone by the
        // time of the click. The last argument marks the jump as a click, which also hides the
        // main HUD.
        button->onClick.Set({this, [this, event] { SetTime(event.IsOur, event.UnitID, event.Sec, true); }});
        button->onClick += {this, &BattleUIMain::CloseAllTimelineFolder};
        if (const Ref<BattleUIManager> hud = BattleUIManager::Instance())
            button->onClick += {hud.Get(), &BattleUIManager::FirstClick};
    }
    ShowAt(root, "Btn/Active/Img_mine", isOur);
    ShowAt(root, "Btn/Active/Img_Enemy", !isOur);
}

void BattleUIMain::FolderSwitch(const Ref<ui::Grid>& SetEventsGrid, bool IsOpen, bool CloseOther, bool IsAni) {
    if (!SetEventsGrid) return;
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    // CloseOther stands for a click by the player, so the click is reported whether the folder
    // opens or closes.
    if (CloseOther && hud) hud->FirstClick();
    const Ref<Node> point = SetEventsGrid->GetNode()->Parent();
    ShowAt(point, "Folider/Deco", IsOpen);
    ShowAt(point, "Folider/Btn/Off", IsOpen);
    // The state is stored before the entries are handled, so a folder without entries still
    // changes between open and closed.
    m_TimeLineFolderSwitch[point.Get()] = IsOpen;
    bool closedOthers = false;
    const std::vector<Ref<Node>> entries = SetEventsGrid->GetNode()->Children();
    for (size_t index = 0; index < entries.size(); ++index) {
        const Ref<Node>& entry = entries[index];
        if (!IsOpen) {
            entry->SetActive(false);
            continue;
        }
        entry->SetActive(true);
        if (IsAni) Extension::ReTween(entry, false, 0);
        // The entries are stacked by their order among the children: the first at 0, the second
        // one cell height further, the third two.
        entry->SetLocalPosition({0, static_cast<float>(index) * SetEventsGrid->cell.y, 0});
        // Other folders are closed when this one opens, and once is enough however many entries it
        // has. CloseAllTimelineFolder2 calls back into this method with CloseOther false, so the
        // calls go no deeper than that.
        if (CloseOther && !closedOthers) {
            CloseAllTimelineFolder2(SetEventsGrid, true);
            closedOthers = true;
        }
    }
}

void BattleUIMain::FolderClick(const Ref<ui::Grid>& SetEventsGrid, bool CloseOther) {
    if (!SetEventsGrid) return;
    // A point that is not in the map yet reads as closed, so its first click opens it.
    const bool open = m_TimeLineFolderSwitch[SetEventsGrid->GetNode()->Parent().Get()];
    FolderSwitch(SetEventsGrid, !open, CloseOther, true);
}

void BattleUIMain::CloseAllTimelineFolder() {
    CloseAllTimelineFolder2(nullptr, true);
}

void BattleUIMain::CloseAllTimelineFolder2(const Ref<ui::Grid>& ExcludeTarget, bool IsAni) {
    if (!m_TimelineProgress) return;
    for (const Ref<Node>& child : m_TimelineProgress->GetNode()->Children()) {
        // The bar has children that are not points, and the name tells them apart. A point whose
        // name lacks this text would be passed over and stay open.
        if (child->Name().find("Point_Set") == std::string::npos) continue;
        const Ref<ui::Grid> grid = GridOf(child);
        if (grid && grid != ExcludeTarget) FolderSwitch(grid, false, false, IsAni);
    }
}

// Hides just the open mark on the folders' buttons. The entries and the stored state stay as they
// are, so the next click still goes by the stored state.
void BattleUIMain::ForceRevertFolderOpenUI() {
    if (!m_TimelineProgress) return;
    for (const Ref<Node>& child : m_TimelineProgress->GetNode()->Children()) {
        if (const Ref<ui::Grid> grid = GridOf(child)) ShowAt(grid->GetNode()->Parent(), "Folider/Btn/Off", false);
    }
}

void BattleUIMain::TimelineShowSwitch(bool IsAni) {
    if (!m_TimelineProgress) return;
    for (const Ref<Node>& child : m_TimelineProgress->GetNode()->Children()) {
        // Each folder is turned over by itself, so with some open and some closed, the open ones
        // close and the others open.
        if (const Ref<ui::Grid> grid = GridOf(child))
            FolderSwitch(grid, !m_TimeLineFolderSwitch[child.Get()], false, IsAni);
    }
}

void BattleUIMain::SetTime(bool isOur, int unitID, int time, bool IsByClick) {
    // Without a listener a click does nothing at all: the main HUD is not hidden either.
    if (!m_CallTimeChange) return;
    m_CallTimeChange(isOur, unitID, time);
    // A drag passes false here, so the HUD with the timeline stays up after the thumb is let go.
    if (IsByClick) {
        if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->HideMainUI();
    }
}

void BattleUIMain::OnThumbDragStart() {
    ShowIfPresent(m_ObjTimeLineDragHint, true);
    m_OnDrag = true;
}

void BattleUIMain::OnThumbDrag() {
    if (!m_TimelineProgress) return;
    // The timeline is a slider: its thumb moves its value as it is dragged.
    const float value = m_TimelineProgress->Value();
    // A slider at 0.5 with a total of 120 gives second 60. The second is just shown and remembered
    // here; the jump waits for the end of the drag.
    m_DragSec = engine::ToInt(value * static_cast<float>(m_TotalSec));
    if (m_TimelineDragSec) m_TimelineDragSec->SetText(Format::Fill("{0}", m_DragSec));
}

void BattleUIMain::OnThumbDragEnd() {
    ShowIfPresent(m_ObjTimeLineDragHint, false);
    // The flag has to be cleared before SetTime, so that a SetCurrSec made in answer to the jump
    // reaches the label and the slider.
    m_OnDrag = false;
    // A drag picks a time and not a unit, so it passes 0 as the unit and the side given to
    // SetTimelineTeam.
    SetTime(m_IsOur, 0, m_DragSec, false);
}
