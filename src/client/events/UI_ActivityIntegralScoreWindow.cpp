/*
 * Fills and shows a pop-up that explains one activity, either as a text page or as a list of score
 * groups that fold. SetActivityID picks the page from the activity's type. For the list, a shared
 * controller rebuilds its groups, and the score block flattens them into rows plus a matching list
 * of pool ids for the scroll view. Folding a row sends its record back through the scroll view,
 * which makes the block lay out the same groups again. InitObj has to come first, since it loads
 * the row templates and hands out the close callback.
 */
#include "client/events/UI_ActivityIntegralScoreWindow.h"

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/activity/ActivityItemsMgr.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_ActivityIntegralScoreWindow);
REGISTER_COMPONENT(UI_Activity_IntegralScoreInfo);
REGISTER_COMPONENT(IntegralScore_ExpandItem);
REGISTER_COMPONENT(IntegralScore_SubItem);

namespace {

constexpr TextId kTitle{211000019}, kGo{100004003};
constexpr int kWidth = 750, kHeight = 530;
constexpr std::string_view kExpandTemplate = "prefabs/Activity/ActivityIntegralScore/IntegralScore_ExpandItem";
constexpr std::string_view kSubTemplate = "prefabs/Activity/ActivityIntegralScore/IntegralScore_SubItem";

/// The quest and check-in events have no ways to score, and their pages' information button tells what they are about.
bool ShowsText(int type) {
    return type == ActivityType::INTEGRAL || type == ActivityType::DESIGNATE || type == ActivityType::DAILY_CHECK_IN ||
           (type >= ActivityType::KIND_11 && type <= ActivityType::KIND_14);
}

}  // namespace

// The score groups

ActivityIntegralScoreCtrl& ActivityIntegralScoreCtrl::Instance() {
    // Created at the first call and shared from then on, so it holds the groups of one activity at
    // a time.
    static ActivityIntegralScoreCtrl ctrl;
    return ctrl;
}

std::vector<ScoresData> ActivityIntegralScoreCtrl::GetActivityIntegralScore(int groupID) {
    return SysPluginActivity::GetScoresDataArrayByGroupID(groupID);
}

// Another activity's groups would be shown as this one's, so an activity without score groups shows none.
void ActivityIntegralScoreCtrl::InitIntegralScoreItems(int activityID) {
    scoreSubItemList.clear();
    scoreGroupMap.clear();
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data || data->m_ActivityType != ActivityType::INTEGRAL) return;
    int a = 0;
    for (int group : data->m_ConditionType) {
        // Ids of zero or less are skipped without advancing the index, so the keys stay gapless:
        // conditions {5, 0, 7} give group 5 key 0 and group 7 key 1.
        if (group <= 0) continue;
        const std::vector<ScoresData> rows = GetActivityIntegralScore(group);
        std::string description;
        for (int j = 0; j < std::ssize(rows); ++j) {
            if (rows[j].m_DescriptionID <= 0) continue;
            description += Format::Text(TextId{rows[j].m_DescriptionID}, rows[j].m_Value1, rows[j].m_Value2);
            if (j != std::ssize(rows) - 1) description += "\n";
        }
        // The score counts groups from 1, while the map key and the group's own groupIndex count
        // from 0. Fold states are looked up by the latter.
        const ActivityIntegralScore score{a + 1, rows, description};
        scoreSubItemList.push_back(score);
        ActivityIntegralScoreGroup entry{.groupIndex = a};
        // The title and the go target come from the group's first row; the other rows add nothing
        // but text. A group without rows still gets an entry, with an empty title and the default
        // target.
        if (!rows.empty()) {
            entry.titleText = Format::GetTextData(TextId{rows.front().m_NameID});
            entry.gotoType = rows.front().m_GotoType;
            entry.gotoRef = rows.front().m_GotoRef;
        }
        entry.activityScoreList.push_back(score);
        scoreGroupMap.emplace(a++, std::move(entry));
    }
}

// The rows

void IntegralScore_ExpandItem::SetUp() {
    RegisterOnDataChange({this, &IntegralScore_ExpandItem::OnDataChange_});
    thisData_ = {};
    titleLabel_ = Find<ui::Label>("TitleLabel");
    if (const Ref<SingleLineButton> go = Find<SingleLineButton>("GoButton/SingleLineButton")) {
        go->SetUp();
        go->SetMode(ButtonEnum::TEXT);
        go->SetStatus(ButtonEnum::BLUE);
        go->SetCenterText(Format::GetTextData(kGo));
        go->OnClickBtn = {this, &IntegralScore_ExpandItem::OnClickGoButton_};
    }
    if (const Ref<Node> expand = Find("ExpandBtn"))
        ui::Listen(expand).click = {this, [this](Ref<Node>) { OnClickExpandBtn_(); }};
}

void IntegralScore_ExpandItem::OnDataChange_(std::any record, int) {
    // The pointer form of any_cast gives null for a record of another type, instead of throwing,
    // so such a record leaves the row as it was.
    const auto* row = std::any_cast<Data>(&record);
    if (!row) return;
    thisData_ = *row;
    m_HasData = true;
    SetTextIfPresent(titleLabel_, thisData_.titleText);
}

void IntegralScore_ExpandItem::OnClickGoButton_() {
    // Until a first record has arrived, thisData_ holds just defaults, and the button must not
    // jump to those.
    if (!m_HasData || !FlowMgr::instance) return;
    Taps::PlayConfirm();
    FlowMgr::instance->QuestGotoFunc(thisData_.gotoType, thisData_.gotoRef);
    // The callback travelled here inside the row's record, so the row can close the window without
    // knowing it. It runs after the jump has been requested.
    thisData_.OnCloseActivityIntegralScoreWindow();
}

void IntegralScore_ExpandItem::OnClickExpandBtn_() {
    Taps::PlayConfirm();
    // The flag is flipped in the inherited record, not in thisData_, because that record is what
    // goes to the observer and comes back to the score block, which stores the new fold state from
    // it.
    if (auto* row = std::any_cast<Data>(&data)) row->bExpand = !row->bExpand;
    if (itemObserver) itemObserver->RequestAllDataChange(data, dataIndex);
}

void IntegralScore_SubItem::SetUp() {
    RegisterOnDataChange({this, &IntegralScore_SubItem::OnDataChange_});
    thisData_ = {};
    descriptionLabel_ = Find<ui::Label>("DescriptionLabel");
}

void IntegralScore_SubItem::OnDataChange_(std::any record, int) {
    const auto* row = std::any_cast<Data>(&record);
    if (!row) return;
    thisData_ = *row;
    SetTextIfPresent(descriptionLabel_, thisData_.descriptionText);
}

// The score block

void UI_Activity_IntegralScoreInfo::InitIntegralScoreScrollView_() {
    dataList_.clear();
    poolIDList_.clear();
    expandStatusMap_.clear();
    const Ref<Node> expand = LoadPart(kExpandTemplate);
    subItemTemplate_ = LoadPart(kSubTemplate);
    // When a template fails to load on the first run, the scroll view stays unset; Clear_ and
    // GenerateItemGroups_ check for that and still keep their row lists.
    if (!expand || !subItemTemplate_) return;
    CalNewHeightLabel = Child<ui::Label>("Label");
    // This label exists to measure text, so it is made nearly transparent; GenerateItemGroups_
    // writes each description into it and reads back the size.
    CalNewHeightLabel->SetAlpha(0.01f);
    integralScrollView_ = Child<InfiniteScrollView2>("InfiniteScrollView");
    integralScrollView_->RegisterOnRequestAllDataChange(
        {this, &UI_Activity_IntegralScoreInfo::OnRequestAllDataChange_});
    integralScrollView_->SetUp();
    // The two pool ids tell the scroll view which prefab a row is built from; GenerateItemGroups_
    // adds one of them for each row.
    expandItemPoolID_ = integralScrollView_->RegistPrefabPool(expand);
    subItemPoolID_ = integralScrollView_->RegistPrefabPool(subItemTemplate_);
}

void UI_Activity_IntegralScoreInfo::SetUp(int activityID) {
    // The groups must be rebuilt before the rows are generated, since the rows are read straight
    // from the shared controller.
    ActivityIntegralScoreCtrl::Instance().InitIntegralScoreItems(activityID);
    GenerateSubItems_();
}

void UI_Activity_IntegralScoreInfo::Clear_() {
    // The fold states are left alone here, because a refold clears the rows and then rebuilds them
    // from those states.
    dataList_.clear();
    poolIDList_.clear();
    if (integralScrollView_) integralScrollView_->Clear();
}

void UI_Activity_IntegralScoreInfo::GenerateSubItems_() {
    Clear_();
    expandStatusMap_.clear();
    // A newly set activity starts with all its groups unfolded, whatever was folded before.
    for (const auto& [key, group] : ActivityIntegralScoreCtrl::Instance().scoreGroupMap) expandStatusMap_[key] = true;
    GenerateItemGroups_();
}

void UI_Activity_IntegralScoreInfo::GenerateItemGroups_() {
    for (const auto& [key, group] : ActivityIntegralScoreCtrl::Instance().scoreGroupMap) {
        const bool expanded = expandStatusMap_[key];
        dataList_.emplace_back(IntegralScore_ExpandItem::Data{group.groupIndex, group.titleText, group.gotoType,
                                                              group.gotoRef, expanded,
                                                              OnCloseActivityIntegralScoreWindow_});
        poolIDList_.push_back(expandItemPoolID_);
        if (!expanded) continue;
        for (const ActivityIntegralScore& score : group.activityScoreList) {
            // The line takes the height of its text, measured on the hidden label.
            if (CalNewHeightLabel && subItemTemplate_) {
                CalNewHeightLabel->SetText(score.descriptionText);
                const float height = CalNewHeightLabel->Size().y * CalNewHeightLabel->GetNode()->LocalScale().x;
                // The measured height is cut to a whole number and halved by integer division,
                // with 40 as the minimum: 125.8 becomes 125 and then 62, while 70 would give 35
                // and so ends at 40.
                if (const Ref<ui::Widget> widget = subItemTemplate_->GetComponent<ui::Widget>())
                    widget->SetHeight(std::max(static_cast<float>(static_cast<int>(height) / 2), 40.f));
            }
            dataList_.emplace_back(IntegralScore_SubItem::Data{score.scoresDataList, score.descriptionText});
            poolIDList_.push_back(subItemPoolID_);
        }
    }
    if (integralScrollView_) integralScrollView_->InitDataList(dataList_, 0, poolIDList_);
}

// Receives the record that OnClickExpandBtn_ has already flipped, stores its fold flag under the
// group's index and lays out the rows anew. The controller's groups are reused, so nothing is
// fetched again.
void UI_Activity_IntegralScoreInfo::OnRequestAllDataChange_(std::any record, int index) {
    if (const auto* row = std::any_cast<IntegralScore_ExpandItem::Data>(&record))
        expandStatusMap_[row->groupIndex] = row->bExpand;
    (void)index;
    Clear_();
    GenerateItemGroups_();
}

// The window

void UI_ActivityIntegralScoreWindow::InitObj() {
    // Later calls return at once, so the handlers and prefab pools are registered a single time
    // although SetUp calls this at each showing.
    if (std::exchange(m_Built, true)) return;
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_ActivityIntegralScoreWindow::OnCloseBtnClick_});
    m_Trans_Content = Child("Content");
    frame_ = Child<WindowFrame>("Content/WindowFrame");
    frame_->RegisterOnClickCloseBtn({this, &UI_ActivityIntegralScoreWindow::OnCloseBtnClick_});
    frame_->SetUp();
    frame_->SetSize(kWidth, kHeight);
    integralScoreInfo_ = Find<UI_Activity_IntegralScoreInfo>("Content/IntegralScoreInfo");
    if (integralScoreInfo_) {
        integralScoreInfo_->InitIntegralScoreScrollView_();
        // The block copies this callback into each header row as it generates it, so it has to be
        // set before the block's SetUp runs.
        integralScoreInfo_->OnCloseActivityIntegralScoreWindow_ = {this,
                                                                   &UI_ActivityIntegralScoreWindow::OnCloseBtnClick_};
    }
    m_ActivityDescription = Find<UI_SV_ActivityTextDescription>("Content02");
    if (m_ActivityDescription)
        m_ActivityDescription->RegisterOnClose({this, &UI_ActivityIntegralScoreWindow::OnCloseBtnClick_});
}

void UI_ActivityIntegralScoreWindow::SetUp() {
    InitObj();
    GetNode()->SetActive(true);
    // The frame's title is fetched at each showing: the host is set up before the tables are in.
    if (frame_) frame_->SetTitle(Format::GetTextData(kTitle));
}

void UI_ActivityIntegralScoreWindow::SetActivityID(int activityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    // An activity without data counts as a text page; the test for missing data comes first, so
    // the type is not read from an empty value.
    const bool text = !data || ShowsText(data->m_ActivityType);
    ShowIfPresent(m_Trans_Content, !text);
    ShowIfPresent(m_ActivityDescription, text);
    if (text && m_ActivityDescription) {
        m_ActivityDescription->Setup(activityID);
    } else if (integralScoreInfo_) {
        integralScoreInfo_->SetUp(activityID);
    }
    // The tween is started last, when the chosen page is already active and filled.
    Start(PlayTween());
}

Task UI_ActivityIntegralScoreWindow::PlayTween() {
    if (const Ref<ui::Table> table = Find<ui::Table>("Content/IntegralScoreInfo/InfiniteScrollView/ScrollView/Table"))
        table->Reposition();
    // Waiting for the end of the frame lets the repositioned table settle before the opening
    // animation plays.
    co_await Wait::EndOfFrame();
    PlayTweenWindow();
}

// The shared way out for the background, the frame's button, the text page, a row's go button and
// OnClose. The node is merely deactivated, so what InitObj built is still there at the next
// showing.
void UI_ActivityIntegralScoreWindow::OnCloseBtnClick_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}

void UI_ActivityIntegralScoreWindow::OnClose() {
    TweenWindow::OnClose();
    OnCloseBtnClick_();
}
