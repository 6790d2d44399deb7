#pragma once

#include <cstdint>
#include <string_view>

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Grid;
class Label;
}  // namespace ui

/// A section's heading in a scouting report, with a figure on its right.
class BlockDetectTitle : public BlockInfo {
public:
    /// An empty text hides its label.
    void SetUp(std::string_view left, std::string_view right);
    void Release() override;

    Ref<ui::Label> m_LeftTitle, m_RightTitle;
    FIELDS(m_LeftTitle, m_RightTitle);
};

/// The four resources that a scout found at a base; only those there are are shown.
class BlockDetectResource : public BlockInfo {
public:
    void SetUp(uint32_t he3, uint32_t iron, uint32_t gold, uint32_t darkMatter);
    void Release() override;

    Ref<ui::Grid> m_Grid;
    Ref<Node> m_Resources1, m_Resources2, m_Resources3, m_Resources4;
    Ref<ui::Label> m_Resources1_Label, m_Resources2_Label, m_Resources3_Label, m_Resources4_Label;
    FIELDS(m_Grid, m_Resources1, m_Resources2, m_Resources3, m_Resources4, m_Resources1_Label, m_Resources2_Label,
           m_Resources3_Label, m_Resources4_Label);
};
