#pragma once

#include <cstdint>

#include "core_api/records/MarchRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// The part of a march overlay that counts down to its arrival, never below zero.
class GalaxyUITroopTimeInfo : public engine::Component {
public:
    void SetUp();
    void Show(const MarchObjectData& march);
    void Hide() { SetActive(false); }
    int RemainTime() const { return m_RemainTime; }

private:
    void OnFrame() override;

    Ref<ui::Label> m_TimeLabel;
    int m_FinalTime = 0;
    int m_RemainTime = 0;
};
