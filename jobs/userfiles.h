// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Files read by a name the programs did not make (images, saves, files in a
// target folder): never a FIFO, a device or a folder, which are refused
// without waiting for them, and read only as far as their format goes.

// The largest image an iNES or NES 2.0 header can name in unit counts: a
// trainer, 4095 units of 16 KiB PRG and 4095 of 8 KiB CHR.
constexpr int64_t kLargestInesImage = 16 + 512 + 4095LL * 16384 + 4095LL * 8192;

// The header, trainer, PRG and CHR of the image at `path`, read header first
// and then only the sizes it names; less when the file is shorter. Empty
// when it is no regular file, cannot be read or has no iNES signature.
QByteArray readInesImage(const QString& path);

// Up to `count` bytes at `offset` of a regular file; the number read, 0 on
// any failure (also when `path` is no regular file).
uint32_t readRegularFile(const QString& path, uint8_t* buffer, uint32_t count, uint32_t offset);

// Whether `path` is a regular file this process may open for reading.
bool isReadableRegularFile(const QString& path);

// Whether the regular file at `path` holds exactly these bytes.
bool regularFileHolds(const QString& path, const uint8_t* buffer, uint32_t count);
