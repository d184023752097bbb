// SPDX-License-Identifier: GPL-3.0-or-later
// The image header check and a flash job's own load of the image, on every
// input as a whole image file. The script stops at its top level, so the job
// ends right after the load: what is fuzzed is the load and its refusals.
#include "fuzzjob.h"

#include "jobrunner.h"
#include "jobs/images.h"
#include "jobs/prepare.h"
#include "records/joblog.h"

namespace {

constexpr const char* kStopScript = "throw \"stop after the load\";\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FolderDevice device;
    static DirectJob job;
    static const std::string image = fuzzDir() + "/image.nes";
    static const std::string script = [] {
        const std::string path = fuzzDir() + "/stop.nut";
        putFile(path, reinterpret_cast<const uint8_t*>(kStopScript),
                std::char_traits<char>::length(kStopScript));
        return path;
    }();

    putFile(image, data, size);
    CollectingLog log;
    int mapper = -1;
    const bool accepted = checkImageHeader(QString::fromStdString(image), &mapper, log);
    // A whole image holds what its header announces, and some PRG; no board
    // holds a trainer, a mapper past 255 or more than 255 banks (NES 2.0:
    // byte 7 bits 2-3 = 10, mapper bits 8-11 in byte 8, size bits in byte 9).
    const bool nes20 = size >= size_t(kInesHeaderSize) && (data[7] & 0x0C) == 0x08;
    const bool flashable = size >= size_t(kInesHeaderSize) && (data[6] & 0x04) == 0 &&
                           !(nes20 && ((data[8] & 0x0F) != 0 || data[9] != 0));
    const bool whole = flashable && hasInesSignature(data) && data[4] != 0 &&
                       inesImageLength(data) <= int64_t(size);
    FUZZ_CHECK(accepted == whole, "the header check takes exactly the whole images");
    if (accepted)
        FUZZ_CHECK(mapper == inesMapper(data), "mapper from bytes 6 and 7");
    else
        FUZZ_CHECK(log.lines.size() == 1, "one refusal line");

    job.settings.kind = kJobFlash;
    job.settings.fileName = QString::fromStdString(image);
    job.settings.scriptFile = QString::fromStdString(script);
    const int outcome = job.runNow();
    FUZZ_CHECK(outcome == 0, "a job whose script stops always fails");
    // Past the load only an image holding all its header announces.
    const bool loaded = job.log.contains("dump core script error\n");
    FUZZ_CHECK(!loaded ||
                   (size >= size_t(kInesHeaderSize) && inesImageLength(data) <= int64_t(size)),
               "no transfer of an image shorter than its header says");
    FUZZ_CHECK(loaded == accepted, "the flash job loads exactly the images the check takes");
    FUZZ_CHECK(job.cursor.buffer == nullptr, "the job buffer is freed");
    return 0;
}
