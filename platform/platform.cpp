// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

namespace platform {

namespace {
System* replacement = nullptr;
}

System& current() {
    return replacement != nullptr ? *replacement : native();
}

void replace(System* system) {
    replacement = system;
}

AlignedBuffer::AlignedBuffer(size_t size, Fill fill)
    : storage_(fill == Fill::Zero ? new (std::nothrow) uint8_t[size + kMemoryAlignment]()
                                  : new (std::nothrow) uint8_t[size + kMemoryAlignment]) {
    if (!storage_) return;
    void* start = storage_.get();
    size_t room = size + kMemoryAlignment;
    data_ = static_cast<uint8_t*>(std::align(kMemoryAlignment, size, start, room));
    size_ = data_ != nullptr ? size : 0;
}

EntryKind System::entryKind(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) return EntryKind::Folder;
    // An unreadable parent hides the entry as well as its absence does.
    if (!std::filesystem::exists(status)) return EntryKind::Missing;
    return EntryKind::OtherFile;
}

bool rootsFromEnvironment(std::vector<Volume>& volumes) {
    const char* value = std::getenv(kRootsVariable);
    if (value == nullptr) return false;
    volumes.clear();
    const std::string list(value);
    size_t begin = 0;
    while (begin <= list.size()) {
        size_t end = list.find(kRootsSeparator, begin);
        if (end == std::string::npos) end = list.size();
        std::string root = list.substr(begin, end - begin);
        while (root.size() > 1 && (root.back() == '/' || root.back() == '\\'))
            root.pop_back();
        if (!root.empty()) volumes.push_back({root, true, true});
        begin = end + 1;
    }
    return true;
}

} // namespace platform
