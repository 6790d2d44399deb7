#pragma once

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "platform/base/Math.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class DetectReport;
class Lord_Head;
class ReportWarpper;

/// One row of the mail list, drawn again from its entry whenever it is bound: who or what it is from, a shortened
/// description, date and lifetime, an icon or the writer's portrait, the unread dot, the check box and the highlight
/// of the chosen mail.
class UIMailListItem : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    void RefreshView();

    bool Select() const { return m_Select; }
    void SetSelect(bool selected);
    void SetRead(bool read);
    void SetShowExpire(bool shown);
    /// The row shows its check box and keeps no favourite mark, so these change nothing.
    void SetCheck(bool) {}
    void SetFavorite(bool, bool = false) {}
    void SetShowFavorite(bool) {}
    void ShowFavorite(bool) {}

    /// The description as the row shows it: "NULL" for none, and 12 characters and "..." for 14 or more.
    static std::string Shortened(const std::string& text);
    /// What a scouting report is about: the target, by the kind of target.
    static std::string ScoutedTarget(const DetectReport& report);

private:
    void OnCreated() override;
    /// The date reads as an age ("5 min ago"), which grows while the list stays open.
    void OnLateFrame() override;
    void FindParts();
    void FitDescription();
    void ShowFrom(const ReportWarpper& warpper);
    void BindCheck(const Shared<ReportWarpper>& warpper);

    Ref<Node> m_LordIconPos;
    Ref<ui::Label> m_Title, m_Description, m_Date, m_Deadline, m_Pos;
    /// The subject's width in the template: all the line that it has beside the date's column and the check box.
    float m_DescriptionRoom = -1;
    Ref<ui::Sprite> m_Icon, m_RedPoint, m_Background, m_SelectIndicate;
    Color m_SelectColor = Color::Rgba(0x9FE3F2FF);
    Color m_UnSelectColor = Color::Rgba(0x1B2A45E0);
    bool m_Select = false;
    float m_SinceDate = 0;
    Ref<Lord_Head> m_IconLord;
    FIELDS(m_SelectColor, m_UnSelectColor);
};
