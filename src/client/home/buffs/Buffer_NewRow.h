#pragma once

#include <string_view>

#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class ExpandGroup;
class SimpleScrollView;

/// One active buff in the window's layout by buff: what it does, its time and whether it helps or hinders. It takes
/// itself out, and its group when that is left empty, once its countdown is gone.
class Buffer_NewRow : public engine::Component {
public:
    void SetLayoutByBuffInfo(const BuffInfo& info, Ref<ExpandGroup> eg, Ref<SimpleScrollView> ss);
    void SetBuffTime(int timeNum);
    void SetStateSprite(int isAddBuffer);
    void SetBuffName(std::string_view _text);
    void SetBuffDesc(std::string_view _text);
    void SetBuffID(int ID) { BuffID = ID; }

private:
    void OnCreated() override;
    void OnFrame() override;
    bool IsEndless() const;

    Ref<ui::Label> buff_name;
    Ref<ui::Label> desc;
    Ref<ui::Label> time;
    Ref<ui::Sprite> stateSprite;
    Maybe<BuffInfo> buff_info;
    Maybe<BuffData> buff_data;
    int BuffID = 0;
    Ref<ExpandGroup> expandGroup;
    Ref<SimpleScrollView> simpleScrollView;
};
