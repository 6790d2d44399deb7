#pragma once

#include <cstdint>
#include <string>

#include "client/mail/reports/ReportBase.h"
#include "core_api/enums/MailEnums.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Toggle;
}  // namespace ui
class GuildMailInfo;
class PersionalMailInfo;
class SystemMailInfo;
class UIMailContentItemList;

/// The mail window's page of one letter: who wrote it, its title, text, date and lifetime, and buttons to delete,
/// keep, answer and translate it; a tap on the writer's name opens their profile. A system or guild mail shows here
/// too, with its items, and a tap on its text goes to the place that it names.
class UIPagePersonal : public engine::Component {
public:
    using MailType = core_api::MailType;

    void SetReport(Shared<PersionalMailInfo> PersonalMail, MailType MType);
    void SetReport(Shared<SystemMailInfo> SystemMail, MailType MType);
    void SetReport(Shared<GuildMailInfo> guildMail, MailType MType);
    void ClickReply();
    void BackToPersonalMail();
    void OnClickTrans_();
    /// Translates the title and the text where they stand.
    void Translate();
    void OnClick();

    const std::string& ReplyTitle() const { return m_ReplyTitle; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void FindParts();
    void SetUpNotice(const ReportBase& mail, uint32_t mailDataId, const std::string& body, MailType MType);
    void FollowLink();
    void OnFavoriteChanged(bool on);
    void OnDelete();

    Ref<Node> m_BtnDel, m_BtnReply, m_trans;
    Ref<ui::Label> m_LabelName, m_LabelTitle, m_LabelDescription, m_LabelDate, m_LabelExpire;
    Ref<ui::Toggle> m_Favorite;
    Ref<UIMailContentItemList> m_ItemList;
    Shared<ReportBase> m_TempReport;
    MailType m_TempMType = MailType::MAX;
    std::string m_ReplyTargetName;
    int64_t m_ReplyTargetID = 0;
    std::string m_ReplyTitle;
    bool m_ShowsLetter = false;
};
