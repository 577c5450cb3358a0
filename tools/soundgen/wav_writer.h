#pragma once
// 16-bit PCM WAV output with a fixed-seed dither, so builds are byte-identical.
#include <string>

#include "dsp.h"

namespace soundgen {

bool WriteWav16(const std::string& path, const Buffer& b);

}  // namespace soundgen
