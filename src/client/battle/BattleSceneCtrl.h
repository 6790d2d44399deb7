#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Scene;
}
namespace ui {
class Label;
}

/// The backdrop of the ship battle replay: it loads the background scene that the chosen index names on top of the
/// battle, plays the battle's music and the ending's sound, and shows the cover while the battle is being set up.
class BattleSceneCtrl : public engine::Component {
public:
    enum SceneID { PVP, MONSTER1, MONSTER2, MONSTER3, MONSTER4, MONSTER5, MAX };

    static inline Ref<BattleSceneCtrl> Instance;
    /// Outlives the scene: the next replay's background.
    static inline int Idx = PVP;

    /// From the stage name of a level row; a name that is no monster scene gives the last index.
    static void SetIdxByString(const std::string& stage);
    static void PlayMusic();
    static void PlayEndEffect(bool isWin);
    /// Whether the background of that index is a monster's.
    static bool IsMonsterScene(int index) { return index != PVP; }

    void SetText(std::string_view text);
    void CloseMask();

    std::array<std::string, MAX> SceneName{"battle 3",          "battle_monster",    "battle_monster_02",
                                           "battle_monster_03", "battle_monster_04", "battle_monster_04"};
    Ref<Node> m_PrepareCanvas;
    Ref<ui::Label> m_Text;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSceneLoaded(Ref<engine::Scene> scene);

    Ref<engine::Scene> CurScene;

    FIELDS(m_PrepareCanvas, m_Text);
};
