/*
 * Shows the manager's warnings as rows and keeps the two matched. SetUp finds the parts of the
 * window, subscribes to the manager's two events and fills the table once; after that, a changed
 * list leads to UpdateEarlyWarning and a flipped switch to OnStatusChanged. Rows whose march has
 * gone are parked in one cache and their fold-out parts in another, and CreateMessage and
 * CreateSubMessage draw on those before they clone a template. OnDestroyed unsubscribes and clears
 * both the live and the parked parts.
 */
#include "client/home/warnings/UI_EarlyWarning.h"

#include <algorithm>
#include <typeinfo>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/home/warnings/EarlyWarningMessage.h"
#include "client/home/warnings/WarningSubMessage.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_EarlyWarning);

namespace {

constexpr TextId kTitle{201000003};
constexpr TextId kSwitchCaption{201000004};
constexpr TextId kSwitchButton{201000005};

/// Any of these shows the ships of a hostile march.
constexpr int kShipListTechs[] = {12401, 12402, 12403, 12404, 12405, 12203, 12204, 12205};

}  // namespace

void UI_EarlyWarning::SetUp() {
    TweenWindow::SetUp();
    // A tap on the dim round the window closes it, as its close button does.
    AddClickBackgroundEvent({this, &UI_EarlyWarning::OnButtonCloseClick});
    m_ScrollView = Child<ui::ScrollView>("CombatWarning01/Scroll View");
    m_Table = Child<ui::Table>("CombatWarning01/Scroll View/Table");
    m_ToggleStatusButton = Child("CombatWarning01/SpecialEffectsOff/Btn/UniversalButton");
    m_StatusIcon = Child("CombatWarning01/SpecialEffectsOff/IconShutDown");
    ui::Listen(m_ToggleStatusButton).click = {this, &UI_EarlyWarning::OnButtonToggleStatusClick};
    ui::Listen(Child("CombatWarning01/TitleBg01/Btns/BackBtn/Btn")).click = {this, &UI_EarlyWarning::OnButtonBackClick};
    ui::Listen(Child("CombatWarning01/TitleBg01/Btns/CloseBtn/Btn")).click = {this,
                                                                              &UI_EarlyWarning::OnButtonCloseClick};
    SetTextAt(GetNode(), "CombatWarning01/TitleBg01/TitleLabel", Format::GetTextData(kTitle));
    SetTextAt(GetNode(), "CombatWarning01/SpecialEffectsOff/LabeSystem", Format::GetTextData(kSwitchCaption));
    SetTextAt(m_ToggleStatusButton, "ContentTable/TextLabel", Format::GetTextData(kSwitchButton));

    const Ref<Node> table = m_Table->GetNode();
    m_Message = table->Child("Message");
    m_MessageTransport = table->Child("MessageTransport");
    m_MessageResource = table->Child("MessageResource");
    m_MessageDispatching = table->Child("MessageDispatching");
    // The templates sit inside the table themselves, so they are hidden; CopyTemplate and
    // CreateSubMessage switch their copies on.
    for (const Ref<Node>& shape : {m_Message, m_MessageTransport, m_MessageResource, m_MessageDispatching})
        shape->SetActive(false);
    OnStatusChanged();

    EarlyWarningMgr& warnings = *EarlyWarningMgr::Instance();
    // Removing the handler before adding it keeps a single subscription even if SetUp runs twice.
    warnings.onEarlyWarningChanged -= {this, &UI_EarlyWarning::UpdateEarlyWarning};
    warnings.onEarlyWarningChanged += {this, &UI_EarlyWarning::UpdateEarlyWarning};
    warnings.onEarlyWarningStatusChanged -= {this, &UI_EarlyWarning::OnStatusChanged};
    warnings.onEarlyWarningStatusChanged += {this, &UI_EarlyWarning::OnStatusChanged};
    // The events tell only of later changes, so the warnings already listed are read here.
    UpdateEarlyWarning();
}

void UI_EarlyWarning::OnClose() {
    TweenWindow::OnClose();
    Close();
}

void UI_EarlyWarning::Close() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // Without a flow manager only the sound plays and the scene stays loaded.
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::EarlyWarning);
}

// The icon is not touched here: ToggleActive raises the manager's status event, which reaches
// OnStatusChanged.
void UI_EarlyWarning::OnButtonToggleStatusClick() {
    EarlyWarningMgr::Instance()->ToggleActive();
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
}

// Sorts the rows in one pass: those whose record is still listed move from m_MessageDic to
// m_MessageTempDic, new records get a row, and whatever is left in m_MessageDic belongs to marches
// that are gone. With A and B shown and B and C listed, B moves over, C is created and A is
// parked.
void UI_EarlyWarning::UpdateEarlyWarning() {
    if (!m_Table) return;
    m_MessageTempDic.clear();
    for (const Shared<EarlyWarning>& warning : EarlyWarningMgr::Instance()->EarlyWarnings()) {
        Ref<EarlyWarningMessage> message;
        // A kept row is not filled again, since the manager refreshes its record in place.
        if (const auto kept = m_MessageDic.find(warning); kept != m_MessageDic.end()) {
            message = kept->second;
            m_MessageDic.erase(kept);
        } else {
            message = CreateMessage(warning);
        }
        m_MessageTempDic[warning] = message;
        message->OnReposition = {this, &UI_EarlyWarning::OnReposition};
    }
    OnStatusChanged();
    m_Table->Reposition();
    for (const auto& [warning, message] : m_MessageDic) {
        message->SetActive(false);
        // The fold-out part is taken off its row before both are parked, because the row's next
        // warning may want another kind. Moving it under the table keeps it from staying a child
        // of the parked row.
        if (const Ref<WarningSubMessage> sub = message->SubMessage()) {
            sub->GetNode()->SetParent(m_Table->GetNode(), engine::Keep::Local);
            sub->GetNode()->SetActive(false);
            m_SubMessageCacheList.push_back(sub);
            message->SetSubMessage(nullptr);
        }
        m_MessageCacheList.push_back(message);
    }
    m_MessageDic.clear();
    // m_MessageDic was just cleared, so the swap also leaves the temporary map empty.
    std::swap(m_MessageDic, m_MessageTempDic);
}

void UI_EarlyWarning::OnStatusChanged() {
    // The icon marks the switch as off, hence the negation.
    ShowIfPresent(m_StatusIcon, !EarlyWarningMgr::Instance()->IsActive());
}

void UI_EarlyWarning::OnReposition() {
    if (m_Table) m_Table->Reposition();
}

Ref<Node> UI_EarlyWarning::CopyTemplate(const Ref<Node>& from) const {
    const Ref<Node> copy = from->Clone(m_Table->GetNode());
    copy->ResetTransform();
    copy->SetActive(true);
    return copy;
}

Ref<EarlyWarningMessage> UI_EarlyWarning::CreateMessage(const Shared<EarlyWarning>& warning) {
    Ref<EarlyWarningMessage> message;
    // The row parked longest is reused first, and has to be shown again because parking hid it.
    if (!m_MessageCacheList.empty()) {
        message = m_MessageCacheList.front();
        m_MessageCacheList.erase(m_MessageCacheList.begin());
        message->SetActive(true);
    } else {
        message = CopyTemplate(m_Message)->AddComponent<EarlyWarningMessage>();
    }
    // Must come before AddSubMessage, which reads the warning back from the message to choose the
    // kind.
    message->SetEarlyWaring(warning);
    AddSubMessage(message);
    return message;
}

bool UI_EarlyWarning::HasAnyTech(std::span<const int> techs) {
    // An empty list of techs gives false.
    return std::ranges::any_of(techs, [](int tech) { return !!SysPluginTech::GetPlayerTechInfoByTechID(tech); });
}

// Chooses the fold-out part by the table's warning type. Help shows ships, a transport shows
// resources, and a hostile march shows ships only when it was scouted, or else the fixed note. A
// rally or an attack also needs one of kShipListTechs: a scouted attack without any of them still
// gets the note.
void UI_EarlyWarning::AddSubMessage(const Ref<EarlyWarningMessage>& message) {
    const EarlyWarning& warning = *message->Warning();
    const bool shipList = HasAnyTech(kShipListTechs);
    Ref<WarningSubMessage> sub;
    switch (static_cast<EarlyWarningType>(warning.data.WarningType)) {
        case EarlyWarningType::HELP: sub = CreateSubMessage<WarningSubMessageTransport>(); break;
        case EarlyWarningType::TRANSPORT: sub = CreateSubMessage<WarningSubMessageResource>(); break;
        case EarlyWarningType::ENCOUNTER_RECONNAISSANCE:
            sub = warning.IsInvestigate() ? CreateSubMessage<WarningSubMessageTransport>()
                                          : CreateSubMessage<WarningSubMessageDispatching>();
            break;
        case EarlyWarningType::ENCOUNTER_RALLY:
        case EarlyWarningType::ENCOUNTER_ATTACK:
            sub = warning.IsInvestigate() && shipList ? CreateSubMessage<WarningSubMessageTransport>()
                                                      : CreateSubMessage<WarningSubMessageDispatching>();
            break;
        // A type outside 1 to 5, such as that of a blank table row, gets no fold-out part.
        default: return;
    }
    message->AddSubMessage(sub);
}

template <class T>
Ref<WarningSubMessage> UI_EarlyWarning::CreateSubMessage() {
    for (auto cached = m_SubMessageCacheList.rbegin(); cached != m_SubMessageCacheList.rend(); ++cached) {
        const WarningSubMessage* kind = cached->Get();
        // Compares the exact dynamic type, so a part is never reused for another kind; empty
        // references are passed over.
        if (!kind || typeid(*kind) != typeid(T)) continue;
        const Ref<WarningSubMessage> found = *cached;
        // A reverse iterator's base lies one past its element, so the step is needed to erase the
        // right one: for a match at index 1, base() is at index 2 and that of the next iterator at
        // index 1. The reference was copied first, and the loop ends here because erasing
        // invalidates its iterators.
        m_SubMessageCacheList.erase(std::next(cached).base());
        return found;
    }
    Ref<Node> shape = m_MessageDispatching;
    if constexpr (std::is_same_v<T, WarningSubMessageTransport>) shape = m_MessageTransport;
    if constexpr (std::is_same_v<T, WarningSubMessageResource>) shape = m_MessageResource;
    // Unlike CopyTemplate, this gives the copy no parent; WarningSubMessage::SetParent puts it
    // under its row.
    const Ref<Node> copy = shape->Clone();
    copy->ResetTransform();
    copy->SetActive(true);
    return copy->AddComponent<T>();
}

// The template's body is visible in this source file alone, so other files can link only against
// the kinds instantiated here. A new kind needs its own line.
template Ref<WarningSubMessage> UI_EarlyWarning::CreateSubMessage<WarningSubMessageTransport>();
template Ref<WarningSubMessage> UI_EarlyWarning::CreateSubMessage<WarningSubMessageResource>();
template Ref<WarningSubMessage> UI_EarlyWarning::CreateSubMessage<WarningSubMessageDispatching>();

// For 4738 the loop leaves lead 4 and scale 1000, which gives 4000; 57 gives 50. Zero and negative
// numbers give 1. The result never exceeds an input of 10 or more, so it cannot overflow.
int UI_EarlyWarning::GetNumber(int number) {
    if (number < 10) return 1;
    int lead = number;
    int scale = 1;
    while (lead >= 10) {
        lead /= 10;
        scale *= 10;
    }
    return lead * scale;
}

// Paired with OnDisabled, which switches zoom and camera movement back on; without that they would
// stay off after the window has gone.
void UI_EarlyWarning::OnEnabled() {
    TouchBase::SwitchZoomAndCamMove(false);
}

void UI_EarlyWarning::OnDisabled() {
    TweenWindow::OnDisabled();
    TouchBase::SwitchZoomAndCamMove(true);
}

void UI_EarlyWarning::OnFrame() {
    // Parked rows are not in this map, so their times stand still.
    for (const auto& [warning, message] : m_MessageDic) message->UpdateTime();
}

void UI_EarlyWarning::OnDestroyed() {
    EarlyWarningMgr& warnings = *EarlyWarningMgr::Instance();
    // The shared manager outlives the window, so a handler left behind would be called on a
    // destroyed object.
    warnings.onEarlyWarningChanged -= {this, &UI_EarlyWarning::UpdateEarlyWarning};
    warnings.onEarlyWarningStatusChanged -= {this, &UI_EarlyWarning::OnStatusChanged};
    for (const auto& [warning, message] : m_MessageDic) message->Clear();
    for (const Ref<EarlyWarningMessage>& message : m_MessageCacheList) {
        if (message) message->Clear();
    }
    for (const Ref<WarningSubMessage>& sub : m_SubMessageCacheList) {
        if (sub) sub->Clear();
    }
    m_MessageDic.clear();
    m_MessageCacheList.clear();
    m_SubMessageCacheList.clear();
}
