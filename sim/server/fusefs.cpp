// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/server/fusefs.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/statvfs.h>

namespace zsim {

namespace {
constexpr mode_t kDirMode = S_IFDIR | 0755;
constexpr mode_t kReadOnlyFileMode = S_IFREG | 0644;
constexpr mode_t kCommandFileMode = S_IFREG | 0666;
constexpr DeviceFile kFiles[] = {DeviceFile::DumpRom, DeviceFile::Identity, DeviceFile::Command};

FuseContext& ctx() {
    return *static_cast<FuseContext*>(fuse_get_context()->private_data);
}

const char* nameOf(DeviceFile f) {
    switch (f) {
    case DeviceFile::DumpRom:
        return kDumpRomName;
    case DeviceFile::Identity:
        return kIdentityName;
    case DeviceFile::Command:
        return kCommandName;
    }
    return "";
}

// The requests a USB mass-storage reader answers (opens, reads, writes and
// fsyncs) hold the link from their arrival; a request that failed carried no
// data.
UsbLink::Clock::time_point arrival() {
    const UsbLink* link = ctx().link;
    return link ? link->now() : UsbLink::Clock::time_point{};
}

void pay(LinkRequest kind, UsbLink::Clock::time_point arrived, int64_t result, size_t bytes) {
    if (UsbLink* link = ctx().link) link->charge(kind, result < 0 ? 0 : bytes, arrived);
}

std::optional<DeviceFile> fileAt(const char* path) {
    if (path[0] != '/') return std::nullopt;
    for (DeviceFile f : kFiles)
        if (std::strcmp(path + 1, nameOf(f)) == 0) return f;
    return std::nullopt;
}

void* onInit(fuse_conn_info*, fuse_config* cfg) {
    // Nothing may be cached: a vanished device must vanish at once and every
    // read must reach the device.
    cfg->entry_timeout = 0;
    cfg->attr_timeout = 0;
    cfg->negative_timeout = 0;
    cfg->kernel_cache = 0;
    return fuse_get_context()->private_data;
}

int onGetattr(const char* path, struct stat* st, fuse_file_info*) {
    FuseContext& c = ctx();
    std::memset(st, 0, sizeof *st);
    st->st_uid = c.uid;
    st->st_gid = c.gid;
    st->st_atime = st->st_mtime = st->st_ctime = c.mounted;
    if (std::strcmp(path, "/") == 0) {
        st->st_mode = kDirMode;
        st->st_nlink = 2;
        return 0;
    }
    const auto f = fileAt(path);
    if (!f || !c.device->present()) return -ENOENT;
    st->st_mode = *f == DeviceFile::Command ? kCommandFileMode : kReadOnlyFileMode;
    st->st_nlink = 1;
    st->st_size = static_cast<off_t>(c.device->fileSize(*f));
    st->st_blksize = static_cast<blksize_t>(kBlockBytes);
    st->st_blocks = (st->st_size + 511) / 512;
    return 0;
}

int onReaddir(const char* path, void* buf, fuse_fill_dir_t fill, off_t, fuse_file_info*,
              fuse_readdir_flags) {
    if (std::strcmp(path, "/") != 0) return -ENOENT;
    fill(buf, ".", nullptr, 0, fuse_fill_dir_flags{});
    fill(buf, "..", nullptr, 0, fuse_fill_dir_flags{});
    if (ctx().device->present())
        for (DeviceFile f : kFiles)
            fill(buf, nameOf(f), nullptr, 0, fuse_fill_dir_flags{});
    return 0;
}

int openFile(const char* path, fuse_file_info* fi, bool creating) {
    const auto arrived = arrival();
    FuseContext& c = ctx();
    const auto f = fileAt(path);
    if (!c.device->present()) return -ENOENT;
    if (!f) return creating ? -EACCES : -ENOENT;
    const int access = fi->flags & O_ACCMODE;
    if (*f != DeviceFile::Command && access != O_RDONLY) return -EACCES;
    c.device->noteOpen(*f);
    if (*f == DeviceFile::Command && (creating || (fi->flags & O_TRUNC))) c.device->newBatch();
    fi->fh = static_cast<uint64_t>(*f);
    fi->direct_io = 1;
    fi->keep_cache = 0;
    pay(LinkRequest::Open, arrived, 0, 0);
    return 0;
}

int onOpen(const char* path, fuse_file_info* fi) {
    return openFile(path, fi, false);
}

int onCreate(const char* path, mode_t, fuse_file_info* fi) {
    return openFile(path, fi, true);
}

int onRead(const char*, char* buf, size_t size, off_t off, fuse_file_info* fi) {
    const auto arrived = arrival();
    if (off < 0) return -EINVAL;
    const auto n = ctx().device->read(static_cast<DeviceFile>(fi->fh), static_cast<uint64_t>(off),
                                      reinterpret_cast<uint8_t*>(buf), size);
    pay(LinkRequest::Read, arrived, n, size);
    return static_cast<int>(n);
}

int onWrite(const char*, const char* buf, size_t size, off_t off, fuse_file_info* fi) {
    const auto arrived = arrival();
    if (static_cast<DeviceFile>(fi->fh) != DeviceFile::Command) return -EBADF;
    if (off < 0) return -EINVAL;
    const auto n = ctx().device->writeCommand(static_cast<uint64_t>(off),
                                              reinterpret_cast<const uint8_t*>(buf), size);
    pay(LinkRequest::Write, arrived, n, size);
    return static_cast<int>(n);
}

int onTruncate(const char* path, off_t size, fuse_file_info*) {
    FuseContext& c = ctx();
    const auto f = fileAt(path);
    if (!f || !c.device->present()) return -ENOENT;
    if (*f != DeviceFile::Command) return -EACCES;
    if (size != 0) return -EINVAL; // a batch only ever starts empty
    c.device->newBatch();
    return 0;
}

// The blocks already ran in the write call; there is nothing left to flush.
int onFlush(const char*, fuse_file_info*) {
    return 0;
}
int onFsync(const char*, int, fuse_file_info* fi) {
    const auto arrived = arrival();
    ctx().device->noteFsync(static_cast<DeviceFile>(fi->fh));
    pay(LinkRequest::Fsync, arrived, 0, 0);
    return 0;
}
int onRelease(const char*, fuse_file_info*) {
    return 0;
}

int onUtimens(const char* path, const timespec*, fuse_file_info*) {
    return (std::strcmp(path, "/") == 0 || (fileAt(path) && ctx().device->present())) ? 0 : -ENOENT;
}

int onStatfs(const char*, struct statvfs* st) {
    std::memset(st, 0, sizeof *st);
    st->f_bsize = st->f_frsize = 512;
    st->f_blocks = (kDumpRomBytes + kIdentityBytes) / 512;
    st->f_namemax = 12; // 8.3 names
    return 0;
}
} // namespace

const fuse_operations& deviceOperations() {
    static const fuse_operations ops = [] {
        fuse_operations o{};
        o.init = onInit;
        o.getattr = onGetattr;
        o.readdir = onReaddir;
        o.open = onOpen;
        o.create = onCreate;
        o.read = onRead;
        o.write = onWrite;
        o.truncate = onTruncate;
        o.flush = onFlush;
        o.fsync = onFsync;
        o.release = onRelease;
        o.utimens = onUtimens;
        o.statfs = onStatfs;
        return o;
    }();
    return ops;
}

} // namespace zsim
