/*
 * Draws meshes, quad lists, fills and outlines through OpenGL ES into one rectangle of a
 * framebuffer. Prepare picks the shader variant and sets program, material, blending and depth
 * state; Submit then sends transform and tint and issues the draw, so it relies on a Prepare
 * before it. A null m_Material makes the next Draw prepare again, and a null m_Program also makes
 * Prepare bind the program and resend the view. For drawing on several contexts the Ready
 * functions come first, then OnEveryContext runs the job and adds up the per-thread totals.
 */
#include "platform/render/gpu/Pass.h"

#include <GLES3/gl3.h>

#include <exception>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/ThreadClock.h"
#include "platform/render/DrawTimer.h"
#include "platform/render/Mesh.h"
#include "platform/render/gpu/Buffer.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Program.h"
#include "platform/render/gpu/Surface.h"

namespace engine::gpu {
namespace {

constexpr int kIndicesPerQuad = 6;
/// Shader time starts again every hour, before single precision makes motion jerky.
constexpr double kTimeWrap = 3600;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Colours arrive already multiplied by their alpha (the vertex stage does it), hence GL_ONE as the
// source factor. White at alpha 0.25 over 0.8 gives 0.25 + 0.8 * 0.75 = 0.85. Additive leaves the
// target's own alpha as it was.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// The triple product of the axes is negative when an odd number of them is flipped: scale (-1, 1,
// 1) gives -1, but (-1, -1, 1) gives 1. Such a transform reverses the winding, and Submit turns
// the front face round to match.
bool Mirrors(const Mat4& m) {
    return Vec3::Dot(m.Column(0).XYZ(), Vec3::Cross(m.Column(1).XYZ(), m.Column(2).XYZ())) < 0;
}

unsigned Features(const Material& material, unsigned features, const Ref<Texture>& mainTexture) {
    return mainTexture || material.GetTexture() ? features | kTextured : features;
}

/// The variant of a lit shader that the lights and fog of a picture need.
unsigned LightingFeatures(const LightRig& lights) {
    return (lights.HasPointLight() ? kPointLight : 0u) | (lights.HasFog() ? kFogged : 0u);
}

unsigned ListFeatures(const DrawList& list, const Paint& paint) {
    return kFlat | (list.clip ? kClipped : 0u) | (paint.mask ? kMasked : 0u) | (paint.grey ? kGrey : 0u);
}

const Material& PlainForLists() {
    return *Material::Plain(nullptr, Blend::Alpha);
}

const Mesh& FillQuad() {
    static const auto& quad = *new Mesh(*Mesh::Quad());
    return quad;
}

/// Made on the first context's thread before any worker draws an outline (ReadyOutline).
const Material& SilhouetteMaterial() {
    static const Material& material = [&]() -> const Material& {
        auto& made = *new Material(Shader::FromSource("vec4 Shade() { return vTint; }"));
        made.twoSided = false;
        return made;
    }();
    return material;
}

}  // namespace

Target Target::Of(const RenderTexture& texture, int layer) {
    Surface& surface = texture.Uploaded();
    return {surface.Framebuffer(layer), {{}, texture.Size()}, &surface, layer};
}

Pass::Pass(const Target& target, const Viewpoint& view, const LightRig& lights)
    : m_Target(target), m_View(view), m_Lights(lights) {
    Resume();
}

void Pass::Resume() {
    const Rect& area = m_Target.area;
    // Framebuffer objects are not shared between GL contexts, so a worker asks the surface for one
    // of its own; a target without a surface has only the framebuffer it was given.
    const bool first = Context::Index() == 0 || !m_Target.surface;
    m_Framebuffer = first ? m_Target.framebuffer : m_Target.surface->Framebuffer(m_Target.layer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(math::RoundToInt(area.x), math::RoundToInt(area.y), math::RoundToInt(area.width),
               math::RoundToInt(area.height));
    glEnable(GL_SCISSOR_TEST);
    // glClear obeys the scissor but not the viewport, so this is what keeps ClearColor and
    // ClearDepth inside the target's rectangle.
    Scissor(area);
    glDepthRangef(m_AtFarPlane ? 1 : 0, 1);
    m_Program = nullptr;
    m_Material = nullptr;
}

void Pass::DrawAtFarPlane() {
    m_AtFarPlane = true;
    Resume();
}

// In Prepare this flag outranks TestNoDepth, because GL writes no depth at all while the depth
// test is off.
void Pass::EmptyDepthWhereDrawn() {
    m_EmptiesDepth = true;
    m_Material = nullptr;
}

void Pass::TestNoDepth() {
    m_TestsDepth = false;
    m_Material = nullptr;
}

void Pass::MoveTo(const Rect& area, const Viewpoint& view) {
    // The clearing held only inside the rectangle before.
    m_DepthCleared = false;
    m_Target.area = area;
    m_View = view;
    glViewport(math::RoundToInt(area.x), math::RoundToInt(area.y), math::RoundToInt(area.width),
               math::RoundToInt(area.height));
    Scissor(area);
    if (m_Program) SendPlace();
    m_Material = nullptr;
}

void Pass::ReadyFill(const Material& material, Ref<Texture> source) {
    FillQuad().Uploaded();
    if (source) source->Uploaded();
    const Program& program = material.shader->Compiled(Features(material, kFlat, source));
    program.Ready(material);
}

void Pass::Fill(const Target& target, const Material& material, Ref<Texture> source) {
    const Mesh& quad = FillQuad();
    // The projection spans -0.5 to 0.5 both ways, so a unit quad round the origin covers the whole
    // area. This pass changes the framebuffer, viewport and program, so one already under way must
    // Resume before it draws again.
    Pass pass(target, {{}, Quat::Identity(), Mat4::Orthographic(-0.5f, 0.5f, -0.5f, 0.5f, -1, 1), target.area.height});
    pass.Prepare(material, kFlat, source, false);
    pass.Submit({.buffer = &quad.Uploaded(), .indexCount = kIndicesPerQuad, .source = source.Get()}, &material);
}

FrameTotals& Pass::Drawn() {
    thread_local FrameTotals totals;
    return totals;
}

namespace {

thread_local PassCounts counts;

}  // namespace

const PassCounts& Pass::Counts() {
    return counts;
}

std::span<const FrameTotals> Pass::OnEveryContext(int count, const std::function<void(int index)>& job, int pieces,
                                                  bool inTurn) {
    static auto& drawn = *new std::vector<FrameTotals>;
    // Sized before any worker starts, as each job writes its own element without a lock; the next
    // call overwrites what the returned span shows.
    drawn.assign(count, {});
    const auto run = [&](int index) {
        if (index >= count) return;
        // Drawn() keeps adding up across calls, so this job's share is a difference: 120 draw
        // calls before and 150 after give 30.
        const FrameTotals before = Drawn();
        const double start = ThreadCpuMs();
        job(index);
        drawn[index] = {Drawn().drawCalls - before.drawCalls, Drawn().triangles - before.triangles,
                        ThreadCpuMs() - start};
    };
    Context::Begin(run, count, pieces, inTurn);
    // The workers must be joined before `run` goes, whatever this context's part does.
    std::exception_ptr failure;
    try {
        run(0);
    } catch (...) {
        failure = std::current_exception();
    }
    Context::Join();
    if (failure) std::rethrow_exception(failure);
    FrameTotals& totals = Drawn();
    // Index 0 ran on this thread and is in its totals already; starting at 0 would count it twice.
    for (int index = 1; index < count; ++index) {
        totals.drawCalls += drawn[index].drawCalls;
        totals.triangles += drawn[index].triangles;
    }
    return drawn;
}

// Must ask for the same features as Draw and Prepare do for a call. If the two drift apart, a
// worker meets a variant that was not compiled beforehand.
void Pass::Ready(const DrawCall& call, const LightRig& lights) {
    const Program& program =
        call.material->shader->Compiled(Features(*call.material, LightingFeatures(lights), nullptr));
    program.Ready(*call.material);
}

void Pass::Ready(const DrawList& list) {
    if (list.IsEmpty() || list.alpha <= 0) return;
    list.Uploaded();
    const Material& plain = PlainForLists();
    for (const DrawList::Run& run : list.Runs()) {
        const Paint& paint = run.paint;
        const Material& material = paint.material ? *paint.material : plain;
        if (paint.texture) paint.texture->Uploaded();
        if (paint.mask) paint.mask->Uploaded();
        material.shader->Compiled(Features(material, ListFeatures(list, paint), paint.texture)).Ready(material);
    }
}

bool Pass::BindsTextures(const DrawCall& call) {
    return call.material->shader->Compiled(Features(*call.material, 0, nullptr)).Samples();
}

void Pass::ReadyOutline() {
    // With the features that DrawOutline asks for, so that no worker compiles the variant itself.
    const Material& material = SilhouetteMaterial();
    material.shader->Compiled(Features(material, kFlat, nullptr)).Ready(material);
}

void Pass::ClearColor(const Color& color) {
    const DrawTimer::Call timed(nullptr, nullptr, 0);
    Context::Drew(m_Framebuffer);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Pass::ClearDepth() {
    Context::Drew(m_Framebuffer);
    m_Material = nullptr;
    // glClear leaves depth alone while the depth mask is off, and the last material prepared may
    // have turned it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_DepthCleared = true;
}

void Pass::Draw(const DrawCall& call) {
    if (call.material != m_Material) Prepare(*call.material, 0, nullptr, call.material->depthTest);
    // Prepare leaves this null, and Submit may null it again to force a new Prepare, so it has to
    // be set between the two.
    m_Material = call.material;
    Submit(call, call.material);
}

void Pass::Draw(const DrawList& list) {
    if (list.IsEmpty() || list.alpha <= 0) return;
    DrawCall call{.buffer = &list.Uploaded(), .tint = Color::White().WithAlpha(list.alpha)};
    if (list.space) call.transform = list.space->LocalToWorld();
    const Rect clip = list.clip.Or({});
    if (list.clip && (clip.width <= 0 || clip.height <= 0)) return;
    if (list.clip) Scissor(PixelBounds(clip, call.transform).Intersection(m_Target.area));
    const Material& plain = PlainForLists();
    for (const auto& [paint, firstQuad, quadCount] : list.Runs()) {
        Prepare(paint.material ? *paint.material : plain, ListFeatures(list, paint), paint.texture, false);
        if (paint.mask) paint.mask->Uploaded().BindForReading(Program::kMaskUnit);
        if (list.clip) {
            // Half 100 and softness 20 give a sharpness of 5: 10 units inside the edge vClip is
            // 0.9, so the pixel keeps (1 - 0.9) * 5 = 0.5 of its colour. The lower bound turns a
            // softness of 0 into a sharpness of 10000, a hard edge, instead of a division by zero.
            const Vec2 half = clip.Size() / 2, sharpness = half / Vec2::Max(list.clipSoftness, half * 1e-4f);
            glUniform4f(m_Program->Location(kClip), clip.Center().x, clip.Center().y, 1 / half.x, 1 / half.y);
            glUniform2f(m_Program->Location(kClipSharpness), sharpness.x, sharpness.y);
        }
        call.firstIndex = firstQuad * kIndicesPerQuad;
        call.indexCount = quadCount * kIndicesPerQuad;
        call.source = paint.texture.Get();
        Submit(call, paint.material ? paint.material.Get() : &plain);
    }
    if (list.clip) Scissor(m_Target.area);
}

void Pass::DrawOutline(std::span<const DrawCall> calls, const Color& color, float width) {
    const Material& material = SilhouetteMaterial();
    Prepare(material, kFlat, nullptr, false);
    const auto drawShifted = [&](Vec2 pixels, const Color& tint) {
        // Clip space is 2 wide across the target, so 4 pixels of 200 are a shift of 0.04. Applied
        // after the projection, the shift is scaled by w and then divided by it, so the border is
        // as wide on far things as on near ones.
        const Vec3 shift(pixels * 2 / m_Target.area.Size());
        const Mat4 shifted = Mat4::TRS(shift, Quat::Identity(), Vec3::One()) * m_View.viewProjection;
        glUniformMatrix4fv(m_Program->Location(kViewProjection), 1, GL_FALSE, shifted.Data());
        for (DrawCall call : calls) {
            call.tint = tint;
            Submit(call, &material);
        }
    };
    // Each pixel is painted once, and the invisible first copy uses up those of the silhouette itself.
    Context::Drew(m_Framebuffer);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawShifted({}, Color::Clear());
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
        drawShifted(corner * width * 0.8f, color);
    glDisable(GL_STENCIL_TEST);
    // kViewProjection still holds the last shifted matrix, so the next Prepare must resend the
    // view.
    m_Program = nullptr;
}

void Pass::Prepare(const Material& material, unsigned features, Ref<Texture> mainTexture, bool usesDepth) {
    const Program& program =
        material.shader->Compiled(Features(material, features | LightingFeatures(m_Lights), mainTexture)).Here();
    ++counts.materials;
    // Uniform values stay with the program, so view and lights are sent only on a switch;
    // materials that share a variant cost just an Apply.
    if (std::exchange(m_Program, &program) != &program) {
        ++counts.programs;
        program.Use();
        SendView();
    }
    if (program.Samples() && Context::DrawsAlongsideOthers()) {
        // The software renderer, binding a texture in one context, reads what every other context is drawing without
        // a lock, and now and then faults there.
        static const bool reported =
            (Log::Error("A texture is bound while other contexts draw ({}).", material.Name()), true);
        (void)reported;
    }
    program.Apply(material);
    // Has to follow Apply, which binds the material's own _MainTex to the same unit and would
    // otherwise replace this texture.
    if (mainTexture) mainTexture->Uploaded().BindForReading(Program::kMainUnit);
    SetBlend(material.blend);
    Switch(GL_CULL_FACE, !material.twoSided);
    const bool atFarPlane = m_AtFarPlane || material.behind;
    // At the far plane, against a depth that nothing has drawn into since it was cleared, every test passes.
    const bool tests = m_EmptiesDepth || (m_TestsDepth && (usesDepth || (atFarPlane && !m_DepthCleared)));
    Switch(GL_DEPTH_TEST, tests);
    // Every fragment at the far plane passes and leaves its depth there.
    glDepthFunc(m_EmptiesDepth ? GL_ALWAYS : GL_LEQUAL);
    const bool leaves = (material.blend == Blend::Opaque && !atFarPlane) || m_EmptiesDepth;
    glDepthMask(leaves);
    // Only a draw that tests depth writes it.
    m_LeavesDepth = tests && leaves;
    glDepthRangef(atFarPlane || m_EmptiesDepth ? 1 : 0, 1);
    m_Material = nullptr;
}

void Pass::SendView() const {
    SendPlace();
    glUniform1f(m_Program->Location(kTime), static_cast<float>(std::fmod(Time::Now(), kTimeWrap)));
    glUniform4fv(m_Program->Location(kLightPlaces), m_Lights.places.size(), &m_Lights.places.front().x);
    glUniform4fv(m_Program->Location(kLightColors), m_Lights.colors.size(), &m_Lights.colors.front().r);
    glUniform4fv(m_Program->Location(kAmbient), m_Lights.ambient.size(), &m_Lights.ambient.front().r);
    glUniform4fv(m_Program->Location(kFog), m_Lights.fog.size(), &m_Lights.fog.front().x);
}

void Pass::SendPlace() const {
    // The shader takes uEye.xyz - vWorld * uEye.w as the way to the eye: with w 1 it differs at
    // each corner, with w 0 it is one direction, against `forward`. Fog is multiplied by w too, so
    // an orthographic view has none.
    const Vec4 eye = m_View.orthographic ? Vec4(-m_View.forward, 0) : Vec4(m_View.position, 1);
    glUniformMatrix4fv(m_Program->Location(kViewProjection), 1, GL_FALSE, m_View.viewProjection.Data());
    glUniform4f(m_Program->Location(kEye), eye.x, eye.y, eye.z, eye.w);
}

void Pass::Submit(const DrawCall& call, const Material* material) {
    const DrawTimer::Call timed(call.source, material, call.indexCount / 3);
    Context::Drew(m_Framebuffer);
    // The first draw that leaves depth ends the cleared state; dropping the material makes the
    // next Draw work out its depth test anew.
    if (m_LeavesDepth && std::exchange(m_DepthCleared, false)) m_Material = nullptr;
    glFrontFace(Mirrors(call.transform) ? GL_CCW : GL_CW);
    glUniformMatrix4fv(m_Program->Location(kModel), 1, GL_FALSE, call.transform.Data());
    glUniform4f(m_Program->Location(kTint), call.tint.r, call.tint.g, call.tint.b, call.tint.a);
    call.buffer->Draw(call.firstIndex, call.indexCount);
    ++Drawn().drawCalls;
    ++counts.calls;
    Drawn().triangles += call.indexCount / 3;
}

// Rounds outward so that no partly covered pixel is lost: x 10.4 and width 5.2 give left 10 and
// right 16, a width of 6.
void Pass::Scissor(const Rect& area) const {
    const int left = math::FloorToInt(area.x), bottom = math::FloorToInt(area.y);
    glScissor(left, bottom, math::CeilToInt(area.XMax()) - left, math::CeilToInt(area.YMax()) - bottom);
}

Rect Pass::PixelBounds(const Rect& local, const Mat4& transform) const {
    const Mat4 toClip = m_View.viewProjection * transform;
    Vec2 min = Vec2::One() * math::kInfinity, max = -min;
    for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.YMax()), Vec2(local.XMax(), local.y)}) {
        // In a target 200 wide at x 0, a projected x of 0.5 lands at 100 + 0.5 * 200 / 2 = 150.
        const Vec2 pixel = m_Target.area.Center() + toClip.ProjectPoint(Vec3(corner)).XY() * m_Target.area.Size() / 2;
        min = Vec2::Min(min, pixel);
        max = Vec2::Max(max, pixel);
    }
    return Rect::MinMax(min, max);
}

}  // namespace engine::gpu
