/*
 * Hides scene changes behind a loading screen and a frozen picture of the last view. The fade's
 * state drives the rest: active but not enabled means fully shown, active and enabled means fading
 * out. Each late frame reads that state and sets or restores the interface camera's clear mode.
 */
#include "client/startup/flow/LoadingCovers.h"

#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(LoadingCovers);

LoadingCovers::LoadingCovers() = default;
LoadingCovers::~LoadingCovers() = default;

void LoadingCovers::OnCreated() {
    m_BigLoadingFade = Child<ui::Tweener>("BigLoading");
    // The end of the fade switches the node off, which also ends the fading state.
    m_BigLoadingFade->onFinished += {this, [this] { m_BigLoadingFade->SetActive(false); }};
    m_Frozen = Child<ui::Picture>("SmallLoading/Picture");
    m_Black = Child("Black");
}

void LoadingCovers::ShowBigLoading() {
    // Stops a fade-out still running, so showing the screen again brings it back in full.
    m_BigLoadingFade->SetEnabled(false);
    m_BigLoadingFade->SetActive(true);
    m_BigLoadingFade->SetFactor(0);
}

void LoadingCovers::HideBigLoading() {
    // Only a fully shown screen starts to fade; a second call during the fade does not restart it.
    if (m_BigLoadingFade->IsActive() && !m_BigLoadingFade->IsEnabled()) m_BigLoadingFade->Replay();
}

void LoadingCovers::OnLateFrame() {
    // Shown and not yet fading out; the fade draws the new scene under it.
    const bool opaque = m_BigLoadingFade->IsActive() && !m_BigLoadingFade->IsEnabled();
    opaque ? CoverScreen() : Uncover();
}

void LoadingCovers::CoverScreen() {
    const Ref<engine::Camera> camera = ui::UiCamera::Main();
    // Already wiping: going on would save Color as the mode to restore, and the real one would be
    // lost.
    if (camera == m_Wiping) return;
    Uncover();
    if (!camera) return;
    m_Wiping = camera;
    m_WipingWas = std::exchange(camera->clear, engine::ClearMode::Color);
}

void LoadingCovers::Uncover() {
    if (m_Wiping) m_Wiping->clear = m_WipingWas;
    m_Wiping = nullptr;
}

void LoadingCovers::SaveScreen(Ref<engine::Camera> camera) {
    if (!camera) return;
    const int width = camera->PixelWidth();
    const int height = camera->PixelHeight();
    // The texture is reused until the camera's pixel size changes.
    if (!m_Saved || m_Saved->Width() != width || m_Saved->Height() != height) {
        m_Saved = std::make_unique<engine::RenderTexture>(width, height);
    }
    camera->RenderInto(SavedScreen());
    m_Frozen->SetTexture(SavedScreen());
    m_Frozen->SetActive(true);
}

void LoadingCovers::DropSavedScreen() {
    // Only hides the picture; the texture stays for the next save.
    m_Frozen->SetActive(false);
}

bool LoadingCovers::IsScreenSaved() const {
    return m_Frozen->IsActive();
}

Ref<engine::RenderTexture> LoadingCovers::SavedScreen() const {
    return m_Saved.get();
}
