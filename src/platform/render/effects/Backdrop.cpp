#include "platform/render/effects/Backdrop.h"

#include "platform/render/Material.h"
#include "platform/render/effects/Skybox.h"

#include <future>
#include <list>
#include <thread>

#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Noise.h"
#include "platform/render/Pattern.h"
#include "platform/render/Roster.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

constexpr int kFaceSide = 224;
constexpr unsigned kMostPainters = 4;
constexpr size_t kKeptSkies = 4;
constexpr int kMaxStars = 50'000;
/// Star sizes are given for a picture of this height.
constexpr float kReferenceHeight = 640;
constexpr Vec3 kFaceAngles[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}};

Color NebulaAt(const Sky& sky, Vec3 direction) {
    const uint32_t seed = sky.seed * 101;
    const float swirl = CloudNoise(direction * 2.6f, 2, seed) - 0.5f, hue = CloudNoise(direction * 1.5f, 2, seed + 10);
    const Vec3 point = direction * 2.4f + Vec3(swirl, hue - 0.5f, -swirl) * 1.3f;
    const float thickness = std::max(0.0f, (CloudNoise(point, 6, seed + 20) - 0.6f + sky.density * 0.45f) * 3.1f);
    const float dust = math::InverseLerp(0.5f, 0.72f, CloudNoise(point * 2.3f, 4, seed + 30));
    // Levelled off, so that no cloud is bright enough to bloom.
    const float body = std::tanh(thickness * 1.15f) * (1 - 0.7f * dust);
    const Color tint = Color::Lerp(sky.cloud, sky.veil, math::InverseLerp(0.42f, 0.64f, hue));
    return sky.space + tint * (0.1f + body * (0.35f + 0.55f * body)) + sky.core * (body * body * body * body * 0.4f);
}

void PaintRows(const Sky& sky, Quat rotation, Image& image, int first, int end) {
    constexpr float kStep = 2.0f / (kFaceSide - 1);
    for (int y = first; y < end; ++y) {
        for (int x = 0; x < kFaceSide; ++x) {
            const Color color = NebulaAt(sky, rotation * Vec3(x * kStep - 1, 1 - y * kStep, 1).Normalized());
            // Half a step of noise keeps the dark gradients from banding.
            const float dither = (Scatter(x, y) - 0.5f) / 255;
            image.At(x, y) = Pixel::From(color + Color(dither, dither, dither));
        }
    }
}

/// The outermost pixels lie exactly on the cube's edges, so neighbouring faces meet without a seam. The noise is the
/// slowest part of the first frame with a sky, so bands of rows are painted on several cores at once; each pixel
/// depends only on its place, so the picture is the same however it is shared out.
Image PaintFace(const Sky& sky, Quat rotation) {
    Image image(kFaceSide, kFaceSide);
    const int bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostPainters));
    std::vector<std::jthread> painters;
    for (int band = 1; band < bands; ++band) {
        painters.emplace_back(PaintRows, std::cref(sky), rotation, std::ref(image), kFaceSide * band / bands,
                              kFaceSide * (band + 1) / bands);
    }
    PaintRows(sky, rotation, image, 0, kFaceSide / bands);
    return image;
}

/// A sky's stars, and as many faces of its cube as have been looked at.
class PaintedSky {
public:
    explicit PaintedSky(const Sky& sky) : m_Sky(sky) {
        Random random(sky.seed);
        for (int i = 0; i < std::min(sky.stars, kMaxStars); ++i) {
            const Vec3 direction = random.OnSphere();
            const float magnitude = std::pow(random.Value(), 7.0f);
            const Color color = Color::Lerp({0.6f, 0.76f, 1}, {1, 0.88f, 0.72f}, std::pow(random.Value(), 2.0f));
            const bool sparkles = magnitude > 0.93f;
            m_Stars.push_back({direction, sparkles ? random.Range(7.0f, 14.0f) : 1.7f + 2.4f * magnitude,
                               color.WithAlpha(random.Range(0.25f, 0.7f) + magnitude * 0.5f), sparkles});
        }
        std::ranges::stable_sort(m_Stars, {}, &Star::sparkles);
    }

    const Sky& Settings() const { return m_Sky; }

    /// Starts painting on other cores the faces that have not been looked at yet, one core a face, so that the first
    /// frame with this sky need not paint them.
    void PaintAhead() {
        for (size_t face = 0; face < m_Faces.size(); ++face) {
            if (m_Faces[face] || m_Ahead[face].valid()) continue;
            m_Ahead[face] = std::async(std::launch::async, [sky = m_Sky, face] {
                Image image(kFaceSide, kFaceSide);
                PaintRows(sky, Quat::Euler(kFaceAngles[face]), image, 0, kFaceSide);
                return image;
            });
        }
    }

    void Submit(DrawQueue& queue, Quat turn, float pixelHeight) {
        for (size_t face = 0; face < m_Faces.size(); ++face) SubmitFace(queue, face, turn);
        const Viewpoint& view = queue.View();
        const StarsSeen seen{turn,           view.position,     view.right, view.up, view.forward, view.viewProjection,
                             view.pixelSize, view.orthographic, pixelHeight};
        if (!(m_StarsSeen == seen)) {
            m_StarsSeen = seen;
            MakeStars(view, turn, pixelHeight);
        }
        for (size_t kind = 0; kind < m_StarMeshes.size(); ++kind) {
            queue.AddMesh(m_StarMeshes[kind], StarMaterial(kind ? Pattern::Spark : Pattern::Glow), Mat4::Identity(),
                          Color::White());
        }
    }

private:
    struct Star {
        Vec3 direction;
        float radius = 0;
        Color color;
        bool sparkles = false;
    };
    struct Face {
        explicit Face(Image image) : texture(std::move(image)), material(Shader::Named("unlit"), Blend::Opaque) {
            material.SetTexture("_MainTex", &texture);
            material.depthTest = false;
            material.SetName("sky");
        }
        Texture texture;
        Material material;
    };

    /// What the stars' quads are made for: they are made again only when one of these changes.
    struct StarsSeen {
        Quat turn;
        Vec3 position, right, up, forward;
        Mat4 viewProjection;
        float pixelSize = 0;
        bool orthographic = false;
        float pixelHeight = -1;

        bool operator==(const StarsSeen&) const = default;
    };

    /// One mesh of quads for the dots and one for the sparkles, the quads of each in the stars' order, facing the
    /// viewpoint as a queue's own quads do.
    void MakeStars(const Viewpoint& view, Quat turn, float pixelHeight) {
        const float scale = std::max(1.0f, pixelHeight / kReferenceHeight);
        const Vec3 forward = turn.Inverse() * view.forward, normal = -view.forward;
        std::array<std::vector<Vertex>, 2> vertices;
        std::array<std::vector<uint32_t>, 2> indices;
        for (const Star& star : m_Stars) {
            if (Vec3::Dot(star.direction, forward) < 0.3f) continue;
            const Vec3 position = turn * star.direction;
            if (!view.Sees({position, Vec3::One() * 0.02f})) continue;
            const float radius = star.radius * scale * view.PixelSizeAt(position);
            const Vec3 right = view.right * radius, up = view.up * radius;
            const Pixel pixel = Pixel::From(star.color);
            std::vector<Vertex>& corners = vertices[star.sparkles];
            const auto first = static_cast<uint32_t>(corners.size());
            corners.insert(corners.end(), {{position - right - up, normal, {0, 0}, pixel},
                                           {position - right + up, normal, {0, 1}, pixel},
                                           {position + right + up, normal, {1, 1}, pixel},
                                           {position + right - up, normal, {1, 0}, pixel}});
            indices[star.sparkles].insert(indices[star.sparkles].end(),
                                          {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        for (size_t kind = 0; kind < m_StarMeshes.size(); ++kind) {
            m_StarMeshes[kind].Set(std::move(vertices[kind]), std::move(indices[kind]));
        }
    }

    const Material& StarMaterial(Pattern pattern) {
        Material& material = m_StarMaterials[pattern == Pattern::Spark];
        material.blend = Blend::Additive;
        material.depthTest = false;
        material.SetName("sky's stars");
        material.SetTexture("_MainTex", PatternTexture(pattern));
        return material;
    }

    void SubmitFace(DrawQueue& queue, size_t index, Quat turn) {
        const Quat rotation = Quat::Euler(kFaceAngles[index]);
        const Mat4 transform = Mat4::TRS({}, turn * rotation, Vec3::One());
        if (!queue.View().Sees(Bounds(Vec3::Forward(), {2, 2, 0}).Transformed(transform))) return;
        if (!m_Faces[index]) {
            std::future<Image>& ahead = m_Ahead[index];
            m_Faces[index] = std::make_unique<Face>(ahead.valid() ? ahead.get() : PaintFace(m_Sky, rotation));
        }
        constexpr float kInset = 0.5f / kFaceSide;
        queue.AddQuad(m_Faces[index]->material, transform.Column(2).XYZ(), transform.Column(0).XYZ(),
                      transform.Column(1).XYZ(), Color::White(), {kInset, kInset, 1 - 2 * kInset, 1 - 2 * kInset});
    }

    Sky m_Sky;
    std::vector<Star> m_Stars;
    std::array<Material, 2> m_StarMaterials{Material(), Material()};
    StarsSeen m_StarsSeen;
    std::array<Mesh, 2> m_StarMeshes;
    std::array<std::unique_ptr<Face>, std::size(kFaceAngles)> m_Faces;
    /// Declared last, so that a sky let go while a face is still being painted waits for it before the rest goes.
    std::array<std::future<Image>, std::size(kFaceAngles)> m_Ahead;
};

PaintedSky& Painted(const Sky& sky) {
    static auto& recent = *new std::list<PaintedSky>;
    const auto known = std::ranges::find(recent, sky, &PaintedSky::Settings);
    if (known == recent.end()) {
        recent.emplace_front(sky);
    } else {
        recent.splice(recent.begin(), recent, known);
    }
    if (recent.size() > kKeptSkies) recent.pop_back();
    return recent.front();
}

}  // namespace

REGISTER_COMPONENT_AS("Sky", Backdrop);

void Backdrop::Submit(const Camera& camera, DrawQueue& queue) {
    const Backdrop* chosen = nullptr;
    for (const Backdrop* backdrop : Roster<Backdrop>::All()) {
        if (camera.Sees(backdrop->GetNode()->Layer())) chosen = backdrop;
    }
    const Quat turn = chosen ? chosen->GetNode()->Rotation() : Quat::Identity();
    const Ref<Material> skybox = Skybox::Current();
    const Sky sky = chosen ? chosen->sky : skybox ? Skybox::SkyOf(*skybox) : Sky();
    Painted(sky).Submit(queue, turn, camera.PixelRect().height);
}

bool Backdrop::ReadAttribute(std::string_view name, std::string_view value) {
    bool found = false;
    sky.VisitFields([&](std::string_view field, auto& setting) {
        if (!found && (found = field == name)) ParseField(value, setting);
    });
    return found;
}

void Backdrop::OnEnabled() {
    Roster<Backdrop>::Add(this);
    // Only what is drawn needs its faces; without GL nothing is.
    if (Graphics::IsStarted()) Painted(sky).PaintAhead();
}

void Backdrop::OnDisabled() {
    Roster<Backdrop>::Remove(this);
}

}  // namespace engine
