#include "client/home/services/exchange/EventItemScr.h"

#include "client/startup/sound/SoundMgr.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(EventItemScr);

namespace {

constexpr Color kChosenBg = Color::Bytes(255, 174, 0);
constexpr Color kChosenTime = Color::Bytes(255, 36, 36);
constexpr Color kNormalBg = Color::Bytes(32, 37, 39, 229);
constexpr Color kNormalTime = Color::Bytes(255, 174, 0);

}  // namespace

void EventItemScr::OnCreated() {
    BgSpr = Child<ui::Sprite>("Bg");
    IconSpr = Child<ui::Sprite>("IconSpr");
    NameText = Child<ui::Label>("NameText");
    TimeText = Child<ui::Label>("TimeText");
    m_NamePlace = NameText->GetNode()->LocalPosition();
    ui::Listen(GetNode()).click = {this, &EventItemScr::_onClick};
}

void EventItemScr::Init(int eventId, std::string_view nameStr, std::string_view timeStr, bool state,
                        std::string iconName1, std::string iconName2) {
    EventId = eventId;
    State = state;
    IconName1 = std::move(iconName1);
    IconName2 = std::move(iconName2);
    NameText->SetText(nameStr);
    TimeText->SetText(timeStr);
    // A store that is always open has no time to show, and its name stands in the middle of its row: the name's
    // place is its top left corner.
    Vec3 place = m_NamePlace;
    if (timeStr.empty()) place.y = NameText->Height() / 2;
    NameText->GetNode()->SetLocalPosition(place);
}

void EventItemScr::_onClick() {
    if (!_click) return;
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    _click(EventId);
}

void EventItemScr::setIfChoose(int eventId) {
    const bool chosen = m_Chosen = eventId == EventId;
    if (chosen && _callBack) _callBack(eventId);
    BgSpr->SetColor(chosen ? kChosenBg : kNormalBg);
    NameText->SetColor(chosen ? Color::Black() : Color::White());
    TimeText->SetColor(chosen ? kChosenTime : kNormalTime);
    // The currency keeps its own colours on its dark circle, chosen or not, so that it reads on the chosen orange.
    IconSpr->SetSprite(chosen ? IconName2 : IconName1);
}
