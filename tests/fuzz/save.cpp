// SPDX-License-Identifier: GPL-3.0-or-later
// A save-RAM write job's load of its save file: the first input byte picks
// the save-RAM size among the settings' choices, the rest is the file. A
// file shorter than the RAM must be refused; a longer one sends exactly its
// first bytes, one command block per byte, after the backup of the old save
// and before its read-back.
#include "fuzzjob.h"

#include <filesystem>

namespace {

const int kRamSizes[] = {8192, 16384, 32768};
constexpr size_t kBlock = 512;
constexpr size_t kPayloadAt = 12;
constexpr size_t kOpcodeAt = 2;
constexpr uint8_t kOpen = 0x01;
constexpr const char* kScript = "function ram_dump(job, size, unused) {\n"
                                "    ram_read_write(job, 0x6000, size);\n"
                                "}\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static FolderDevice device;
    static DirectJob job;
    static const std::string save = fuzzDir() + "/save.sav";
    static const std::string script = [] {
        const std::string path = fuzzDir() + "/ram.nut";
        putFile(path, reinterpret_cast<const uint8_t*>(kScript),
                std::char_traits<char>::length(kScript));
        return path;
    }();

    const int ram = kRamSizes[data[0] % 3];
    const uint8_t* body = data + 1;
    const size_t bodySize = size - 1;
    putFile(save, body, bodySize);
    device.clearBatch();
    job.settings.kind = kJobWriteRam;
    job.settings.ramSize = ram;
    job.settings.fileName = QString::fromStdString(save);
    job.settings.scriptFile = QString::fromStdString(script);
    const int outcome = job.runNow();
    const std::vector<uint8_t> batch = device.lastBatch();
    // One backup per run would fill the memory folder in a long run.
    std::error_code ignored;
    std::filesystem::remove_all(fuzzDir() + "/data", ignored);
    if (bodySize < size_t(ram)) {
        FUZZ_CHECK(outcome == 0, "a short save file is refused");
        FUZZ_CHECK(job.log.contains("Load file failed."), "with its line");
        // The job opened the device before it read the file: that is all.
        FUZZ_CHECK(batch.size() == kBlock && batch[kOpcodeAt] == kOpen, "and no save byte is sent");
        return 0;
    }
    // The folder device reads back what its DUMP.ROM holds, not what was
    // sent: the outcome is the read-back's verdict.
    FUZZ_CHECK(job.log.contains("SRAM write finish."), "a long enough save file is written");
    FUZZ_CHECK((outcome == 1) != job.log.last().startsWith("Verify failed:"),
               "and read back, the outcome saying whether it stuck");
    FUZZ_CHECK(batch.size() == size_t(ram) * kBlock, "one block per byte of RAM");
    for (size_t i = 0; i < size_t(ram); i += 97)
        FUZZ_CHECK(batch[i * kBlock + kPayloadAt] == body[i], "the file's bytes in order");
    FUZZ_CHECK(batch[(ram - 1) * kBlock + kPayloadAt] == body[ram - 1], "up to the last one");
    return 0;
}
