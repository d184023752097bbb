// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch folders and generated cartridge images for the harnesses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace measure {

// A fresh folder on a real disk under the build tree, removed with its
// contents on destruction.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

struct ImageFile {
    std::string path;
    std::vector<uint8_t> bytes; // the whole .nes file
};

// A generated image (every 1 KiB chunk names its own offset) written to `path`.
ImageFile writeTestImage(const std::string& path, int mapper, uint32_t prgBytes, uint32_t chrBytes,
                         uint32_t seed = 1, bool battery = false);

// Pseudo-random bytes, the same for the same seed.
std::vector<uint8_t> noise(size_t bytes, uint32_t seed);

} // namespace measure
