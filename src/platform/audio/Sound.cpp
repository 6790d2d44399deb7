#include "platform/audio/Sound.h"

#include <SDL_mixer.h>

#include "platform/base/ParseError.h"

namespace engine {
namespace {

SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Ref<Object> DecodeSound(const AssetFile& file) {
    return CreateAsset<Sound>(std::string(file.bytes));
}

const AssetFormat kWavFormat{".wav", &DecodeSound};

}  // namespace

Sound::Sound(std::string wav) : m_Wav(std::move(wav)) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(Reader(m_Wav), SDL_TRUE, &format, &samples, &size)) throw ParseError("not a WAV file");
    SDL_FreeWAV(samples);
    const float bitsPerSecond = static_cast<float>(format.freq) * format.channels * SDL_AUDIO_BITSIZE(format.format);
    m_Seconds = static_cast<float>(size) * 8 / bitsPerSecond;
}

Sound::~Sound() {
    Mix_FreeChunk(m_Samples);
}

Mix_Chunk* Sound::Samples() {
    if (!m_Samples) m_Samples = Mix_LoadWAV_RW(Reader(m_Wav), SDL_TRUE);
    return m_Samples;
}

}  // namespace engine
