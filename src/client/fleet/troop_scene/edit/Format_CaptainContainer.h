#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Picture;
class Sprite;
}  // namespace ui

/// One of the four captain places of the troop edit page: locked, empty or holding a captain.
class Format_CaptainContainer : public engine::Component {
public:
    void Init();
    void SetLocked();
    void SetEmpty();
    /// Shows the captain's portrait; the place takes the captain's id.
    void SetLayoutByInsID(int id);
    void Release();
    bool IsLocked() const { return _isLocked; }
    int GetInsID() const { return CaptainInsID; }
    void RegisterCaptainUnlocked(Action<int> callback) { SetSelectPageCaptainUnlocked = std::move(callback); }
    void UnRegisterCaptainUnlocked() { SetSelectPageCaptainUnlocked = nullptr; }
    void SetCaptainClick(Action<Ref<Node>> callback);
    void BtnInit() {}
    void SetCaptainImg() {}

private:
    Ref<Node> btn_container, empty, locked, bg;
    Ref<ui::Sprite> Img;
    Ref<ui::Picture> texture;
    int CaptainInsID = 0;
    bool _isLocked = false;
    Action<int> SetSelectPageCaptainUnlocked;
};
