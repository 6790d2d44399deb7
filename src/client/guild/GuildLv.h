#pragma once

#include "platform/scene/Component.h"

class UITitleBgCtrl;
namespace ui {
class Table;
class ScrollView;
}  // namespace ui

/// The privileges of the guild's ranks, read only: a line for each privilege that the table shows, with a tick under
/// each of the five ranks that holds it.
class GuildLv : public engine::Component {
public:
    void SetUp();
    void SetHideEvent(Action<> action) { CloseCallback = std::move(action); }
    void onClickClose();

private:
    Action<> CloseCallback;
    Ref<ui::ScrollView> ScrollView;
    Ref<ui::Table> Table;
    Ref<Node> CloneObj;
};
