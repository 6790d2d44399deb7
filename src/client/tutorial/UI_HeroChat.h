#pragma once

#include <array>
#include <string>

#include "platform/base/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

class SpineColor;

namespace ui {
class Label;
class Skeleton;
class TweenPosition;
class TweenScale;
}  // namespace ui

/// Two captains talking in turn: the speaker's figure lit and moving, the listener's greyed, name plates sliding in
/// and out, and each line typed into the frame over two seconds. It plays one scripted exchange each time it is shown.
class UI_HeroChat : public engine::Component {
public:
    static constexpr Color OBJ_COLOR_ACTIVE = Color::White();
    static constexpr Color OBJ_COLOR_DISABLE{0.3f, 0.3f, 0.3f, 1};
    static constexpr float CHAT_PLAY_TIME = 2.0f;

    /// Draws the main camera, without the interface, into the loading picture, to stand still behind the window.
    static void SaveScreen();
    /// The characters typed each frame, for a line and the frame's time: at least one, so that a line always ends.
    static int CharsPerFrame(size_t length, float frameSeconds);

    void ShowPage();
    void InitObjs();
    /// Puts everything at its start and plays the entrances; gives how long the longest runs.
    float SetDefault();
    void SetChat(std::string text);
    void SetNameLeft(const std::string& name);
    void SetNameRight(const std::string& name);
    void HideNameLeft();
    void HideNameRight();
    void MoveObjLeft(bool bReverse);
    void MoveObjRight(bool bReverse);
    void FadeObjLeft(bool bReverse);
    void SetObjLeftAnim(bool bAnim);
    void SetObjRightAnim(bool bAnim);
    void CloseUI(Ref<Node> = nullptr);
    /// The text the frame shows now.
    std::string ShownText() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    Task TypeChat(std::string text);
    Task FadeLeft(bool reverse);
    Task Exchange();
    void Tint(Color left, Color right);
    void Move(const Ref<ui::TweenPosition>& tween, bool reverse);

    Ref<ui::TweenScale> animFrame;
    Ref<ui::Label> labelFrame;
    Ref<ui::TweenPosition> animNameLeft, animNameRight;
    Ref<ui::Label> labelNameLeft, labelNameRight;
    Ref<ui::TweenPosition> animObjLeftMoveIn, animObjRightMoveIn;
    Ref<ui::Skeleton> spineLeft, spineRight;
    Ref<SpineColor> spineColorLeft, spineColorRight;
    TaskHandle routineAlphaObjLeft, routineAlphaObjRight, routineChat, m_Exchange;
};
