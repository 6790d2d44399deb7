#pragma once

#include <string_view>

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Label;
}

/// A paragraph of a body. It takes the size of its text, and the size of its template again when it is given back.
class BlockTextContent : public BlockInfo {
public:
    void SetUp(std::string_view text);
    void Release() override;

    Ref<ui::Label> m_ContentLabel;
    FIELDS(m_ContentLabel);

private:
    int m_oriWidgetWidth = 0;
    int m_oriWidgetHeight = 0;
};
