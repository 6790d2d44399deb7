/*
 * Offers the component through one shared reference; its two calls end in NotBuilt.
 */
#pragma once

#include "platform/scene/Component.h"

/// The chat window.
class UI_ChatMgr : public engine::Component {
public:
    static inline Ref<UI_ChatMgr> instance;
    void ShowPage(const std::string& text, int page);
    void InitTabLeft(int tab);
};
