/*
 * Plays a floating text's tweens and returns the object to its pool when its time is up. SetUp
 * finds the parts, SetAnchor and SetText prepare it, and Show starts a clock that OnUpdate
 * advances.
 */
#include "client/galaxy/plates/GalaxyUITextInfo.h"

#include "client/core_bridge/TimeManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/ui/widgets/layout/UI_3DAnchor.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/Tweener.h"

void GalaxyUITextInfo::SetUp() {
    m_3DAnchor = GetComponent<UI_3DAnchor>();
    m_Tweeners = ui::Tweener::Group(GetNode(), 0, true);
    for (const Ref<ui::Tweener>& tween : m_Tweeners) {
        // Rewound and switched off, so nothing moves until PlayAll enables the tweens.
        tween->Rewind();
        tween->SetEnabled(false);
    }
    m_Label = Child<ui::Label>("Label");
}

void GalaxyUITextInfo::SetAnchor(Ref<Node> target) {
    m_3DAnchor->SetAutoOffset(true);
    m_3DAnchor->SetAutoOffsetMaxValue(0.05f, 0.05f, 0.15f, 0.15f);
    const Ref<GalaxyMain> main = GalaxyMain::instance;
    m_3DAnchor->SetAnchor(std::move(target), main ? main->GetGalaxyCamera() : nullptr,
                          main ? main->GetGalaxyUICamera() : nullptr);
}

void GalaxyUITextInfo::SetText(const std::string& text) {
    m_Label->SetText(text);
}

void GalaxyUITextInfo::Show(bool isDelay) {
    m_IsDelay = isDelay;
    m_CurrentTime = 0;
    if (isDelay) {
        // A random wait of up to half a second spreads out texts shown together.
        m_DelayTime = engine::Random::Global().Range(0.f, 0.5f);
    } else {
        PlayAll();
    }
}

void GalaxyUITextInfo::PlayAll() {
    for (const Ref<ui::Tweener>& tween : m_Tweeners) {
        tween->SetEnabled(true);
        tween->Replay(true);
    }
}

void GalaxyUITextInfo::OnUpdate() {
    const Ref<TimeManager> time = TimeManager::Instance();
    // Without a TimeManager the clock stands still.
    m_CurrentTime += time ? time->DeltaTime : 0;
    if (m_IsDelay) {
        if (m_CurrentTime > m_DelayTime) {
            m_IsDelay = false;
            // One clock measures both the wait and the stay, so it restarts here; otherwise the
            // wait would shorten the time on screen.
            m_CurrentTime = 0;
            PlayAll();
        }
    } else if (m_CurrentTime > m_Duration) {
        m_CurrentTime = 0;
        OnRecoveryObject();
    }
}

REGISTER_COMPONENT(GalaxyUITextInfo);
