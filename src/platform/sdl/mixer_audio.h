// Sound through the machine's loudspeaker.
#pragma once

#include <memory>

#include "engine/ports/audio_device.h"
#include "engine/ports/files.h"

namespace platform {

// Null when there is no audio device. There can be one at a time.
std::shared_ptr<engine::AudioDevice> OpenLoudspeaker(std::shared_ptr<engine::Files> files);

}  // namespace platform
