// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch.h"

#include "report.h"
#include "sim/testimage.h"
#include "simmount.h"

#include <filesystem>
#include <system_error>

namespace measure {

// Gives harnesses a disposable folder, a generated cartridge image and repeatable noise; the
// folder's destructor discards removal errors, so a failed clean-up does not throw, and it skips
// an empty path.
ScratchDir::ScratchDir() : path_(SimMount::scratchDir()) {}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ImageFile writeTestImage(const std::string& path, int mapper, uint32_t prgBytes, uint32_t chrBytes,
                         uint32_t seed, bool battery) {
    zsim::TestImageOptions options;
    options.seed = seed;
    options.battery = battery;
    ImageFile image{path, zsim::makeTestImage(mapper, prgBytes, chrBytes, options)};
    writeFile(path, image.bytes);
    return image;
}

std::vector<uint8_t> noise(size_t bytes, uint32_t seed) {
    std::vector<uint8_t> out(bytes);
    uint32_t s = seed * 2654435761u + 1;
    for (uint8_t& b : out) {
        s = s * 1103515245u + 12345u;
        // Takes bits 16 to 23, since the low bits of such a generator repeat after short cycles.
        b = static_cast<uint8_t>(s >> 16);
    }
    return out;
}

} // namespace measure
