#pragma once

#include <string_view>

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Grid;
class Label;
}  // namespace ui
class BackStageMailInfo;
class GuildMailInfo;
class SystemMailInfo;

/// The items that come with a mail, at most ten; a purchase lists what its pack holds.
class BlockMailItem : public BlockInfo {
public:
    static constexpr int kMostItems = 10;

    void SetUp(const SystemMailInfo& mail);
    void SetUp(const BackStageMailInfo& mail);
    void SetUp(const GuildMailInfo& mail);
    void SetHint(std::string_view text);
    void Release() override;

    Ref<Node> m_ItemPrefab;
    Ref<ui::Grid> m_UIGrid;
    Ref<ui::Label> m_Hint;
    /// Says under the items that they are the player's already, as they came with the mail.
    Ref<ui::Label> m_Received;
    float ItemSize = 0.7F;
    FIELDS(m_ItemPrefab, m_UIGrid, m_Hint, m_Received, ItemSize);

private:
    template <class Mail>
    void AddAttachments(const Mail& mail);
    void AddItem(int itemId, int count);
    void Finish();

    float m_oriWidgetHeight = 0;
    Maybe<Vec3> m_oriReceivedPosition;
};
