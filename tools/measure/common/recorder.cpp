// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder.h"

#include "process.h"

#include <cstdio>
#include <fstream>

namespace measure {

void RecordingWatcher::opened(const std::string&, bool command) {
    if (!command) return;
    std::lock_guard<std::mutex> hold(lock);
    DeviceOp op;
    op.at = now();
    op.isBatch = true;
    ops.push_back(std::move(op));
}

void RecordingWatcher::read(const std::string& name, uint32_t position, uint32_t count, uint32_t) {
    std::lock_guard<std::mutex> hold(lock);
    DeviceOp op;
    op.at = now();
    op.file = name;
    op.position = position;
    op.size = count;
    ops.push_back(std::move(op));
}

void RecordingWatcher::wrote(const uint8_t* data, uint32_t count, uint32_t) {
    std::lock_guard<std::mutex> hold(lock);
    // Only into the command file, which a batch always opens first.
    if (ops.empty() || !ops.back().isBatch) return;
    ops.back().bytes.insert(ops.back().bytes.end(), data, data + count);
}

bool saveOps(const std::string& path, const std::vector<const DeviceOp*>& ops) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto put32 = [&out](uint32_t v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(b, 4);
    };
    for (const DeviceOp* op : ops) {
        out.put(op->isBatch ? 'B' : 'R');
        if (op->isBatch) {
            put32(uint32_t(op->bytes.size()));
            out.write(reinterpret_cast<const char*>(op->bytes.data()),
                      std::streamsize(op->bytes.size()));
        } else {
            put32(uint32_t(op->file.size()));
            out.write(op->file.data(), std::streamsize(op->file.size()));
            put32(op->position);
            put32(op->size);
        }
    }
    return bool(out);
}

double replayInOwnProcess(const std::string& binDir, const std::string& opsFile,
                          const std::string& root) {
    const ProgramRun run = runProgram({binDir + "/measure-replay", opsFile, root});
    double seconds = -1;
    if (run.exitCode == 0 && !run.lines.empty())
        std::sscanf(run.lines.back().c_str(), "seconds %lf", &seconds);
    return seconds;
}

} // namespace measure
