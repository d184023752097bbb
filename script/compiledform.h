// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled mapper scripts: the closure stream that a Squirrel compiler writes
// names the sizes of the characters, integers and floats of the VM that made
// it, and only a VM of the same sizes loads it.
#pragma once

#include <cstdint>
#include <string>

struct CompiledForm {
    bool compiled = false; // false: source text (or too short to be a closure stream)
    uint32_t charBytes = 0;
    uint32_t integerBytes = 0;
    uint32_t floatBytes = 0;
    // Whether this host's VM loads it.
    bool loadsHere() const;
};

// Whether `path` is a regular file that can be opened for reading: a script
// is loaded only then, never from a FIFO or a device it would wait on.
bool isScriptFile(const std::string& path);

// Reads the start of the file; a file that cannot be read counts as source
// and fails later where the script is loaded.
CompiledForm compiledFormOf(const std::string& path);
