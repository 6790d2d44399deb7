/*
 * Draws a mail entry into a list row that is used again for other entries as the list scrolls.
 * `SetUp` binds the row to an index and `RefreshView` then redraws the whole of it, so whatever
 * one kind of mail shows has to be hidden again for the next. Between bindings only the date is
 * refreshed, about once a second. The check box reports to the mail window, while the highlight
 * follows the mail that the window has open.
 */
#include "client/mail/window/UIMailListItem.h"

#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/DetectReport.h"
#include "client/mail/reports/PersionalMailInfo.h"
#include "client/mail/reports/ReportWarpper.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "platform/base/Checked.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(UIMailListItem);

namespace {

using ReportType = core_api::ReportType;

constexpr int kShortened = 12;
constexpr int kLongest = 13;
constexpr uint32_t kGuildBuilding = 504;
constexpr uint32_t kNpcBuilding = 505;

// The text colours of a row in one state; `SetSelect` changes between the two sets below, so that
// the words stay readable on either background.
struct Tint {
    Color title, description, date;
};
constexpr Tint kSelected{Color::Black(), Color::Black(), Color::Bytes(76, 76, 76)};
constexpr Tint kUnselected{Color::White(), Color::Bytes(190, 224, 233), Color::Bytes(200, 200, 200)};

}  // namespace

// The number and order of the arguments must fit the title text of the report's row. A guild
// building gets tag and name apart, an NPC building the name alone, and any other target one
// joined argument: tag "AB" and player "Kim" give "ABKim".
std::string UIMailListItem::ScoutedTarget(const DetectReport& report) {
    const uint32_t row = report.MailDataID();
    const std::string tag = report.GuildShortName();
    const std::string name = report.ObjectName();
    if (row == kGuildBuilding) {
        const std::string args[] = {tag, name};
        return report.GetMailDataTitle(args);
    }
    if (row == kNpcBuilding) {
        const std::string args[] = {name};
        return report.GetMailDataTitle(args);
    }
    const std::string args[] = {tag + report.TargetPlayerName()};
    return report.GetMailDataTitle(args);
}

void UIMailListItem::OnCreated() {
    FindParts();
}

// A found `m_Title` marks the parts as looked up. Both `SetUp` and `RefreshView` call this too, so
// neither depends on `OnCreated` having run first, and the click handler is set once.
void UIMailListItem::FindParts() {
    if (m_Title) return;
    m_LordIconPos = Find("LordIcon");
    m_Title = Child<ui::Label>("Title");
    m_Description = Child<ui::Label>("Description");
    m_Date = Child<ui::Label>("Date");
    m_Deadline = Find<ui::Label>("Deadline");
    // A row may have a place and a selection mark, which the list leaves empty and hidden.
    m_Pos = engine::FindOptional<ui::Label>(GetNode(), "Pos");
    m_Icon = Find<ui::Sprite>("Icon");
    m_RedPoint = Find<ui::Sprite>("RedPoint");
    m_Background = Find<ui::Sprite>("Bg");
    m_SelectIndicate = engine::FindOptional<ui::Sprite>(GetNode(), "Selected");
    if (m_Background) ui::Listen(m_Background).click = {this, [this](Ref<Node>) { Click_(); }};
}

// The highlight is cleared first because `RefreshView` may return early on an index past the data,
// which would leave that of the row's previous entry. The base takes the manager and index before
// `RefreshView` asks for them.
void UIMailListItem::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    FindParts();
    SetSelect(false);
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    RefreshView();
}

// Length and cut go by characters, so a multi-byte character is never split. A text of 13 stays
// whole, while one of 14 becomes 12 and three dots.
std::string UIMailListItem::Shortened(const std::string& text) {
    if (text.empty()) return "NULL";
    if (engine::utf8::Length(text) <= kLongest) return text;
    return engine::utf8::Substring(text, 0, kShortened) + "...";
}

void UIMailListItem::RefreshView() {
    FindParts();
    if (!InfDataMgr() || DataListIndex() >= engine::Count(InfDataMgr()->dataList)) return;
    const Shared<ReportWarpper> warpper = GetEntry<Shared<ReportWarpper>>();
    ShowFrom(*warpper);
    SetTextIfPresent(m_Date, warpper->Report->GetDate());
    SetTextIfPresent(m_Deadline, warpper->Report->GetDeadline());
    SetTextIfPresent(m_Pos, "");
    // The note's text and its visibility must both be settled before `FitDescription`, which
    // measures the one and asks for the other.
    SetShowExpire(SysPluginMail::IsShowExpireTime(warpper->MType));
    FitDescription();
    SetRead(warpper->IsRead);
    BindCheck(warpper);
    SetSelect(warpper->Equals(ReportWarpper::Currnet));
}

// Adds up frame times and starts again from 0 at each refresh, dropping the remainder: with frames
// of 0.4 s the date is renewed after 1.2 s.
void UIMailListItem::OnLateFrame() {
    constexpr float kDateEvery = 1;
    m_SinceDate += engine::Time::Delta();
    if (m_SinceDate < kDateEvery) return;
    m_SinceDate = 0;
    // The data may have become shorter since the row was bound, so the index is checked again
    // before the entry is read.
    if (!m_Date || !InfDataMgr() || DataListIndex() >= engine::Count(InfDataMgr()->dataList)) return;
    SetTextIfPresent(m_Date, GetEntry<Shared<ReportWarpper>>()->Report->GetDate());
}

// The casts trust `Type` to name the report's real class, so the two must be set together when an
// entry is made. A letter returns early with its own layout; the other kinds share the one below.
void UIMailListItem::ShowFrom(const ReportWarpper& warpper) {
    const ReportBase& report = *warpper.Report;
    if (warpper.Type == ReportType::PERSONAL) {
        const auto& letter = static_cast<const PersionalMailInfo&>(report);
        // The portrait is made for the first letter that the row shows and kept for later ones,
        // which only change its picture.
        if (!m_IconLord && m_LordIconPos) m_IconLord = IconLordCreater::Create(letter.SenderID(), m_LordIconPos);
        if (m_IconLord) {
            m_IconLord->SetImgHead(letter.SenderID(), letter.LordID(), false);
            m_IconLord->GetNode()->SetActive(true);
        }
        ShowIfPresent(m_Icon, false);
        // A letter's words are the writer's own, and show as they were typed.
        m_Title->SetText(ui::EscapeMarkup(report.GetListDescription()));
        // Shortened before it is escaped: the other way round, the cut would count the escape
        // characters and could fall in the middle of one.
        m_Description->SetText(ui::EscapeMarkup(Shortened(report.GetListTitle())));
        return;
    }
    // The row may have shown a letter before.
    if (m_IconLord) m_IconLord->GetNode()->SetActive(false);
    std::string title = report.GetListTitle();
    std::string description = report.GetListDescription();
    switch (warpper.Type) {
        case ReportType::TRANSPORT:
        case ReportType::MINING:
        case ReportType::GUILD: title = report.GetMailDataSerder({}); break;
        case ReportType::DETECT:
            title = report.GetMailDataSerder({});
            description = ScoutedTarget(static_cast<const DetectReport&>(report));
            break;
        case ReportType::SYSTEM: {
            const auto& notice = static_cast<const SystemMailInfo&>(report);
            title = notice.GetSender();
            description = report.GetListTitle();
            if (description.find("{0}") != std::string::npos && description.find("{0}") > 0) {
                description = Format::Fill(description, notice.GetTargetName());
            }
            break;
        }
        default: break;
    }
    m_Title->SetText(title);
    m_Description->SetText(Shortened(description));
    if (m_Icon) {
        const std::string sprite = report.GetIconSpriteName();
        if (!sprite.empty()) m_Icon->SetSprite(sprite);
        m_Icon->GetNode()->SetActive(true);
    }
}

// The handler holds the entry it was made for, so the old one must go at each binding, or a tap
// would also select a mail that the row showed earlier. The state is set while no handler is
// attached, so drawing a row selects nothing.
void UIMailListItem::BindCheck(const Shared<ReportWarpper>& warpper) {
    const Ref<ui::Toggle> check = Find<ui::Toggle>("Check");
    if (!check) return;
    check->onChange.Clear();
    check->SetOnQuietly(warpper->IsCheck);
    ShowIfPresent(check->GetNode()->Find("Icon"), warpper->IsCheck);
    check->onChange += {this, [check, warpper](bool) {
                            SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
                            if (const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance) {
                                window->SelectItem(warpper, check);
                            }
                        }};
}

void UIMailListItem::SetSelect(bool selected) {
    m_Select = selected;
    if (m_Background) m_Background->SetColor(selected ? m_SelectColor : m_UnSelectColor);
    const Tint& tint = selected ? kSelected : kUnselected;
    if (m_Title) m_Title->SetColor(tint.title);
    if (m_Description) m_Description->SetColor(tint.description);
    if (m_Date) m_Date->SetColor(tint.date);
}

void UIMailListItem::SetRead(bool read) {
    ShowIfPresent(m_RedPoint, !read);
}

// The subject's line ends where the days-kept note's words begin, however long either is in the player's language; a
// row without the note gives the subject the whole line.
void UIMailListItem::FitDescription() {
    if (!m_Description) return;
    const Ref<Node> node = m_Description->GetNode();
    // Taken once, before the first `SetWidth` below, as the label's width is no longer the
    // template's after that. A negative value means not yet taken.
    if (m_DescriptionRoom < 0) m_DescriptionRoom = m_Description->Width();
    // The pivot's share of the width lies to the left of the position: at x 100 with a centred
    // pivot and a width of 200, the left edge is at 0.
    const float left = node->LocalPosition().x - ui::PivotFraction(m_Description->Pivot()).x * m_Description->Width();
    float room = m_DescriptionRoom;
    if (m_Deadline && m_Deadline->GetNode()->IsActive()) {
        constexpr float kGap = 8;
        const Ref<Node> note = m_Deadline->GetNode();
        const float right =
            note->LocalPosition().x + (1 - ui::PivotFraction(m_Deadline->Pivot()).x) * m_Deadline->Width();
        // The note's words are taken to end at its label's right edge. With a template width of
        // 400 from 0, the note's right edge at 400 and words 90 wide, the subject gets 400 - 90 -
        // 8 - 0 = 302. Words wider than their label count as the label's width.
        const float words = std::min(m_Deadline->Measure().x, m_Deadline->Width());
        room = std::min(room, right - words - kGap - left);
    }
    // A long note could leave less than nothing, so the width stops at 0.
    m_Description->SetWidth(std::max(room, 0.f));
}

void UIMailListItem::SetShowExpire(bool shown) {
    if (!m_Deadline) return;
    m_Deadline->GetNode()->SetActive(shown);
}
