#include "client/fleet/units/TweenMotion1.h"

#include <cmath>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(TweenMotion1);

void TweenMotion1::OnCreated() {
    _TweenObject = Find<ui::Panel>("Btn/Name/Selected/ScrollView");
    if (!_TweenObject) return;
    // A row that slides only its text has no image to measure, and so no distance.
    if (const Ref<ui::Sprite> image = engine::FindOptional<ui::Sprite>(_TweenObject->GetNode(), "Img"))
        _Distance = static_cast<int>(std::lround(image->Width()));
    _TweenObject->SetClipOffset({static_cast<float>(_Distance), 0});
}

float TweenMotion1::ClipX() const {
    return _TweenObject ? _TweenObject->ClipOffset().x : 0;
}

void TweenMotion1::Play(int mode, bool show) {
    _Mode = mode;
    _Show = show;
    if (!_TweenObject) return;
    if (mode == 2) {
        _TweenObject->SetClipOffset({show ? static_cast<float>(-_Distance) : 0, 0});
        _EndPos = _Distance + static_cast<int>(ClipX());
    } else if (mode == 1) {
        _TweenObject->SetClipOffset({show ? static_cast<float>(_Distance) : 0, 0});
        _EndPos = static_cast<int>(ClipX()) - _Distance;
    }
}

void TweenMotion1::Step() {
    if (!_TweenObject || (_Mode != 1 && _Mode != 2)) return;
    float x = ClipX();
    // A slide whose distance is a whole number of steps lands on its end, and rests there with its mode set.
    if (_Mode == 2) {
        if (x < static_cast<float>(_EndPos)) x += static_cast<float>(_Offset);
        _TweenObject->SetClipOffset({x, 0});
        if (x > static_cast<float>(_EndPos)) EndSlide();
    } else {
        if (x > static_cast<float>(_EndPos)) x -= static_cast<float>(_Offset);
        _TweenObject->SetClipOffset({x, 0});
        if (x < static_cast<float>(_EndPos)) EndSlide();
    }
}

void TweenMotion1::EndSlide() {
    _TweenObject->SetClipOffset({_Show ? 0 : static_cast<float>(_EndPos), 0});
    _Mode = 0;
}
