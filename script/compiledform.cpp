// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/compiledform.h"

#include "platform/files.h"

#include <squirrel.h>

namespace {

// The file starts with the bytecode mark, then the closure stream's head
// ("SQIR" as a 32-bit value) and three 32-bit sizes, all in the byte order of
// the machine that compiled it.
constexpr uint16_t kBytecodeMark = 0xFAFA;
constexpr uint32_t kStreamHead = ('S' << 24) | ('Q' << 16) | ('I' << 8) | 'R';
constexpr size_t kHeaderBytes = 2 + 4 * 4;

uint32_t little32(const unsigned char* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

} // namespace

bool CompiledForm::loadsHere() const {
    return !compiled || (charBytes == sizeof(SQChar) && integerBytes == sizeof(SQInteger) &&
                         floatBytes == sizeof(SQFloat));
}

bool isScriptFile(const std::string& path) {
    platform::FileHandle file = platform::kNoFile;
    int64_t size = 0;
    const bool regular =
        platform::openRegularForRead(path, file, size) == platform::OpenResult::Opened;
    platform::closeFile(file);
    return regular;
}

CompiledForm compiledFormOf(const std::string& path) {
    CompiledForm form;
    unsigned char header[kHeaderBytes] = {};
    platform::FileHandle file = platform::kNoFile;
    int64_t size = 0;
    if (platform::openRegularForRead(path, file, size) != platform::OpenResult::Opened) return form;
    size_t got = 0;
    const bool read = platform::readFileAt(file, 0, header, sizeof header, got);
    platform::closeFile(file);
    if (!read || got < sizeof header) return form;
    const uint16_t mark = static_cast<uint16_t>(header[0] | header[1] << 8);
    if (mark != kBytecodeMark || little32(header + 2) != kStreamHead) return form;
    form.compiled = true;
    form.charBytes = little32(header + 6);
    form.integerBytes = little32(header + 10);
    form.floatBytes = little32(header + 14);
    return form;
}
