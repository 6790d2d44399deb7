#include "Figure.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowFrames.h"
#include "platform/scene/World.h"

void GameFrame(engine::RenderTexture& screen) {
    engine::World::Step();
    FinishBeforeDrawing();
    engine::Graphics::DrawFrame(&screen);
    FinishAfterDrawing();
}

void FinishBeforeDrawing() {
    engine::WindowFrames::BeforeNextDrawing(&engine::Graphics::Finish);
}

void FinishAfterDrawing() {
    // A drawing that did not go through Graphics::DrawFrame has not waited yet.
    engine::WindowFrames::DrawingBegins();
}
