// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder.h"

#include "process.h"

#include <cstdio>
#include <fstream>

namespace measure {

namespace {
std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

std::vector<platform::Volume> RecordingSystem::volumes() {
    return inner.volumes();
}

std::string RecordingSystem::filePath(const std::string& root, const char* name) {
    return inner.filePath(root, name);
}

platform::FileHandle RecordingSystem::openUnbuffered(const char* path) {
    {
        std::lock_guard<std::mutex> hold(lock);
        lastOpened = baseName(path);
    }
    return inner.openUnbuffered(path);
}

bool RecordingSystem::readAt(platform::FileHandle file, uint32_t position, uint8_t* buffer,
                             uint32_t count, uint32_t& delivered) {
    {
        std::lock_guard<std::mutex> hold(lock);
        DeviceOp op;
        op.at = now();
        op.file = lastOpened;
        op.position = position;
        op.size = count;
        ops.push_back(std::move(op));
    }
    return inner.readAt(file, position, buffer, count, delivered);
}

platform::FileHandle RecordingSystem::createForWrite(const char* path) {
    {
        std::lock_guard<std::mutex> hold(lock);
        DeviceOp op;
        op.at = now();
        op.isBatch = true;
        ops.push_back(std::move(op));
    }
    return inner.createForWrite(path);
}

bool RecordingSystem::writeAll(platform::FileHandle file, const uint8_t* data, uint32_t count,
                               uint32_t& written) {
    {
        std::lock_guard<std::mutex> hold(lock);
        ops.back().bytes.insert(ops.back().bytes.end(), data, data + count);
    }
    return inner.writeAll(file, data, count, written);
}

void RecordingSystem::close(platform::FileHandle file) {
    inner.close(file);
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
