/*
 * Shows what the guild holds, with caps and hourly rates, next to a list of past spending. Opening
 * the window sends a query to the core and meanwhile builds the rows from the figures the core
 * already gives. The answer comes to a static callback, which finds the window through instance_
 * and has the resource rows read both lists again. The history list works from its own vector of
 * records and hands them to a scroll view as entries.
 */
#include "client/guild/features/SV_Crest_Guild_Depository.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildMain.h"
#include "client/guild/features/GuildHint.h"
#include "client/guild/views/GuildTexts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteItemCollection.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(SV_Crest_Guild_Depository);
REGISTER_COMPONENT(SV_Crest_Guild_Depository_Resource);
REGISTER_COMPONENT(SV_Crest_Guild_Depository_HistoryList);
REGISTER_COMPONENT(SV_Crest_Guild_Depository_HistoryInfo);

namespace {

constexpr TextId kTitle{501000005}, kHint{208060006}, kPerHour{100002005};
constexpr std::string_view kPortrait = "UI/IconLord/IconLord";

// Values below 1, negative ones included, show as a plain 0.
std::string Amount(int64_t value) {
    return value < 1 ? "0" : Format::ValueToSIPrefix(value);
}

/// The window's wait for the depository's figures: their answer ends only it, and no other part's, as an upgrade's.
TimeoutManager::Waits g_ResourceAsked;

}  // namespace

// The window

void SV_Crest_Guild_Depository::OnCreated() {
    // Set before the query, because the answer comes to a static function that can find the window
    // only through this reference.
    instance_ = this;
    g_ResourceAsked.Start(true);
    // When the query returns false, the wait ends here instead of in the answer callback.
    if (!SysPluginGuild::QueryGuildResource(CoreCallback<&SV_Crest_Guild_Depository::RespGuildDepository>))
        g_ResourceAsked.End();

    titleCtrl_ = Child<UI_TitleController>("Static/Top04");
    titleCtrl_->RegisterOnBack({this, &SV_Crest_Guild_Depository::BackPrevPage});
    titleCtrl_->RegisterOnClose({this, &SV_Crest_Guild_Depository::OnClickCloseBtn});
    titleCtrl_->RegisterOnPromit(nullptr);
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    ShowAt(titleCtrl_->GetNode(), "Close", false);

    Resource_ = Child("List/Resources")->GetOrAddComponent<SV_Crest_Guild_Depository_Resource>();
    Resource_->SetUp();
    HistoryList_ = Child("List/History_List")->GetOrAddComponent<SV_Crest_Guild_Depository_HistoryList>();
    HistoryList_->SetUp();

    const Ref<Node> info = Child("Static/BtnInfo");
    info->GetOrAddComponent<ui::Button>()->onClick.Set({this, [this, info] { ClickHint(info); }});
    SoundMgr::ButtonSoundPlay(info, SoundMgr::ConfirmBtnClick);
}

void SV_Crest_Guild_Depository::OnDestroyed() {
    // Another window may have taken the reference by now, and then it has to stay.
    if (instance_ == this) instance_ = nullptr;
}

void SV_Crest_Guild_Depository::RespGuildDepository() {
    g_ResourceAsked.End();
    // The answer can come after the window has gone, so the reference is checked first; the wait
    // has ended by then in either case.
    if (instance_ && instance_->Resource_) instance_->Resource_->GetGuildResource();
}

void SV_Crest_Guild_Depository::ClickHint(Ref<Node> button) {
    GuildHint::Show(button, {SysPlugin::Sys_GetTextData(kHint)});
}

void SV_Crest_Guild_Depository::BackPrevPage() {
    UIGuildMain::ReturnToGuildMain();
    FlowMgr::instance->UnLoadScene(Scene::GuildDepository);
}

void SV_Crest_Guild_Depository::OnClickCloseBtn() {
    FlowMgr::instance->UnLoadScene(Scene::GuildDepository);
    // Closing leaves the guild scene as a whole, while the back button returns to the guild's main
    // page.
    GuildManager::CloseGuildScene();
}

// The resources

void SV_Crest_Guild_Depository_Resource::SetUp() {
    SysPluginGuild::GetGuildDepository(DepositoryValue);
    SysPluginGuild::GetGuildDepositoryResAddRate(DepositoryAddRate);
    Label_GuildResourceType_Value.clear();
    Label_GuildResourceType_AddRate.assign(1, Ref<ui::Label>{});
    // The smaller count bounds the loop, so extra child nodes are left alone and a layout with
    // fewer rows does not run past its end.
    const int rows = std::min(GetNode()->ChildCount(), static_cast<int>(TableResType.size()));
    for (int i = 0; i < rows; ++i) {
        const Ref<Node> row = GetNode()->ChildAt(i);
        // A type without a record keeps the name from the layout, but its row still gets its
        // labels, so the label indices stay equal to the row numbers.
        if (const Maybe<ResTypeData> type = SysPluginData::GetResourceTypeData(TableResType.at(i))) {
            SetTextAt(row, "Name", Format::GetTextData(type->m_NameID));
        }
        Label_GuildResourceType_Value.push_back(row->Child<ui::Label>("Count"));
        Label_GuildResourceType_Value.back()->SetText("0");
        if (i == 0) continue;
        Label_GuildResourceType_AddRate.push_back(row->Child<ui::Label>("AddRate"));
        Label_GuildResourceType_AddRate.back()->SetText("0");
    }
    SetResource();
}

void SV_Crest_Guild_Depository_Resource::GetGuildResource() {
    SysPluginGuild::GetGuildDepository(DepositoryValue);
    SysPluginGuild::GetGuildDepositoryResAddRate(DepositoryAddRate);
    SetResource();
}

void SV_Crest_Guild_Depository_Resource::SetResource() {
    // DepositoryValue holds the four resources at 0 to 3, the credits at 4 and the caps from 5.
    // Row 2 therefore shows entry 1 over entry 6, with entry 1 of the add rates.
    constexpr int kCredits = 4, kFirstCap = 5;
    for (int row = 0; row < static_cast<int>(Label_GuildResourceType_Value.size()); ++row) {
        const Ref<ui::Label>& label = Label_GuildResourceType_Value.at(row);
        if (row == 0) {
            label->SetText(Format::Fill("{0}", Amount(DepositoryValue.at(kCredits))));
            continue;
        }
        label->SetText(Format::Fill("{0}/{1}", Amount(DepositoryValue.at(row - 1)),
                                    Format::ValueToSIPrefix(DepositoryValue.at(kFirstCap + row - 1))));
        const int rate = DepositoryAddRate.at(row - 1);
        Label_GuildResourceType_AddRate.at(row)->SetText(
            Format::Text(kPerHour, rate < 1 ? std::string("0") : Format::ValueFormat(rate)));
    }
}

// The history

void SV_Crest_Guild_Depository_HistoryList::SetUp() {
    // The portrait and both row components go onto the clone before it becomes the view's prefab,
    // so that rows made from it have them.
    Clone_ = Child("Clone/Player");
    AddPart(Clone_->Child("IconLord"), kPortrait);
    Clone_->GetOrAddComponent<InfiniteItemCollection>();
    Clone_->GetOrAddComponent<SV_Crest_Guild_Depository_HistoryInfo>();
    m_InfiniteScrollView = Child<InfiniteScrollView>("InfiniteScrollView");
    m_InfiniteScrollView->itemCollectionPrefab = Clone_;
    m_InfiniteScrollView->SetUp(false);
    m_InfiniteScrollView->ClearDataList();
    InitList();
}

void SV_Crest_Guild_Depository_HistoryList::InitList() {
    // The records are copied into the entries, so a later change to the vector shows only after
    // another InitList.
    std::vector<std::any> entries(GuildUseResourceInfo_.begin(), GuildUseResourceInfo_.end());
    m_InfiniteScrollView->GenerateDataList(std::move(entries), {}, false);
    ShowIfPresent(Find("Empty"), GuildUseResourceInfo_.empty());
}

Maybe<GuildUseResourceInfo> SV_Crest_Guild_Depository_HistoryList::GetDataListDataByIndex(int index) const {
    // An index outside the list gives an empty result; without this test at() would throw.
    if (index < 0 || index >= static_cast<int>(GuildUseResourceInfo_.size())) return {};
    return GuildUseResourceInfo_.at(index);
}

void SV_Crest_Guild_Depository_HistoryInfo::InitObj() {
    Label_Name = Child<ui::Label>("Player_Info/Label_Name");
    Label_Action = Child<ui::Label>("Player_Info/Label_Action");
    Label_Date = Child<ui::Label>("Player_Info/Label_Date");
    const Ref<Node> counts = Child("Resource_Info");
    // Stops at the shorter of the label array and the child list, so entries beyond the layout's
    // children stay null.
    for (int i = 0; i < static_cast<int>(Label_Count.size()) && i < counts->ChildCount(); ++i) {
        Label_Count.at(i) = counts->ChildAt(i)->Child<ui::Label>("Label_Count");
    }
    const Ref<Node> portrait = Child("IconLord");
    // The list's SetUp added the portrait part under this node, and its head component is looked
    // for on the first child.
    if (portrait->ChildCount() > 0) LordHead = portrait->ChildAt(0)->GetComponent<Lord_Head>();
    if (LordHead) LordHead->SetUp();
}

void SV_Crest_Guild_Depository_HistoryInfo::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    // The parts are looked up on the first fill only; a set Label_Name is the mark that this has
    // been done.
    if (!Label_Name) InitObj();
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    const GuildUseResourceInfo& record = GetEntry<GuildUseResourceInfo>();
    Label_Name->SetText(GuildTexts::Plain(record.name.view()));
    for (size_t i = 0; i < Label_Count.size(); ++i) {
        const int spent = record.ResValue.at(i);
        // Amounts are stored as positive numbers and get their minus sign here, while anything
        // below 1 shows as 0 without a sign.
        SetTextIfPresent(Label_Count.at(i), spent < 1 ? std::string("0") : "-" + Format::ValueFormat(spent));
    }
    const std::string date = SysPlugin::GetServerTimeString(record.TimeMark);
    // Keeps the text before the first space, which drops the time of day from a date and time. A
    // text without a space stays whole, because substr takes npos as everything that is left.
    Label_Date->SetText(date.substr(0, date.find(' ')));
    Label_Action->SetText(SetActionLabel(record.Action, record.Param));
}

std::string SV_Crest_Guild_Depository_HistoryInfo::SetActionLabel(int action, int param) {
    // Turns other actions away before they are used as an index into ActionStrID.
    if (action < GuildUseResourceInfo::MAKE_BUILDING || action > GuildUseResourceInfo::PROC_TECH) return {};
    const std::string& pattern = Format::GetTextData(ActionStrID.at(action));
    if (action == GuildUseResourceInfo::PROC_TECH) {
        // For research the param is a technology id, and the pattern takes a name and a level; for
        // the other actions it is an object id, and the pattern takes a name only. An id without a
        // record gives an empty text.
        const Maybe<TechData> tech = SysPluginTech::GetTechDataByID(param);
        if (!tech) return {};
        return Format::Fill(pattern, Format::GetTextData(tech->m_NameID), tech->m_LV);
    }
    const Maybe<ObjectData> building = SysPluginGalaxy::GetObjectData(param);
    return building ? Format::Fill(pattern, Format::GetTextData(building->m_NameID)) : std::string{};
}
