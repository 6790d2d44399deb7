#pragma once

#include <string>

#include "platform/assets/Asset.h"

struct Mix_Chunk;

namespace engine {

/// A sound effect or piece of music, from a ".wav" file.
class Sound final : public Asset {
public:
    /// Throws ParseError when the bytes are no WAV file.
    explicit Sound(std::string wav);
    ~Sound() override;

    float Seconds() const { return m_Seconds; }

private:
    friend class Audio;

    /// Converted for the open device on first use; null when that fails.
    Mix_Chunk* Samples();

    std::string m_Wav;
    float m_Seconds = 0;
    Mix_Chunk* m_Samples = nullptr;
};

}  // namespace engine
