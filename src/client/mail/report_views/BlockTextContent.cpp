/*
 * Shows a text in a label and fits the block's widget to it, then undoes both on release.
 */
#include "client/mail/report_views/BlockTextContent.h"

#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(BlockTextContent);

void BlockTextContent::SetUp(std::string_view text) {
    if (!m_ContentLabel || !BaseWidget) return;
    m_ContentLabel->SetText(text);
    // The template's size is noted before the widget is resized, so a Release has to come between
    // two calls of SetUp.
    m_oriWidgetWidth = engine::ToInt(BaseWidget->Width());
    m_oriWidgetHeight = engine::ToInt(BaseWidget->Height());
    BaseWidget->SetSize(m_ContentLabel->Size());
}

void BlockTextContent::Release() {
    if (BaseWidget && m_oriWidgetHeight > 0) {
        BaseWidget->SetSize(static_cast<float>(m_oriWidgetWidth), static_cast<float>(m_oriWidgetHeight));
    }
    if (m_ContentLabel) m_ContentLabel->SetText("");
}
