#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

class UITroopInfoIconHero;
namespace ui {
class Tweener;
}

/// The two captains of a battle block, on a map object's plate or a march's overlay, with the flash that a skill
/// sets off. The second captain shows only for a second after its flash.
class CaptainFlashes {
public:
    static constexpr std::string_view kPortraitPath = "UI/IconHero/IconHero";
    static constexpr std::string_view kFlashPath = "UI/IconHero/IconHeroEffect";

    /// Grey portraits and hidden flashes under `root`'s "FirstIconInfo" and "SecondIconInfo".
    void SetUp(const Ref<Node>& root);
    /// 0 is the first captain; any other index the second.
    const Ref<UITroopInfoIconHero>& Portrait(size_t index) const { return index == 0 ? m_First : m_Second; }
    void PlayFirst();
    void PlaySecond();
    /// Hides the second captain once its second is up.
    void Step(float seconds);

private:
    Ref<UITroopInfoIconHero> m_First, m_Second;
    Ref<ui::Tweener> m_FirstPop, m_SecondPop;
    Ref<Node> m_SecondHolder;
    std::vector<Ref<ui::Tweener>> m_SecondShow;
    Ref<Node> m_FirstFlash, m_SecondFlash;
    std::vector<Ref<ui::Tweener>> m_FirstFlashTweens, m_SecondFlashTweens;
    float m_SecondShownFor = 0;
    float m_SecondSeconds = 1;
    bool m_SecondShowing = false;
};
