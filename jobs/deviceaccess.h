// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/sharedtext.h"

#include <QString>

#include <cstdint>

// The device steps that the preparation, the worker and the Info operation
// share. Their texts are the main tab's ("MainTab" translation context),
// those of the worker's open the worker's own ("FamicomThread").

// Finds the device and sends it the Open command with the old-adapter flag.
// An empty text when both worked, else the entry to log: "Can not open DE
// Zuvuzu." with a second line that says what was found instead and what to do,
// or "Initialize device error.".
// Takes the lock of the found reader first: "The reader is busy: ... is using
// it." when another program holds it.
QString openDeviceFailure(bool oldAdapter);

// How the hints name the place where the user gave the reader's folder: the
// environment variable ZUVUZU_ROOTS unless a face names its own (the tool's
// --device).
void setDeviceFolderOrigin(const QString& origin);

// The worker's open: the reader the job was prepared for, never another one a
// new findDevice would find. "Device lost: ... Press Info ..." when it is gone or
// replaced; the busy line; "Initialize device error.".
QString reopenPreparedDeviceFailure(bool oldAdapter);

// Takes the lock that keeps other programs off the remembered reader; an empty
// text when held, else the line to log.
QString readerLockFailure(TextsOf whose = TextsOf::MainTab);

// For a device step outside a job (Info): releases at its end the reader lock
// it took, and leaves a job's lock alone.
class ReaderHold {
  public:
    ReaderHold();
    ~ReaderHold();
    ReaderHold(const ReaderHold&) = delete;
    ReaderHold& operator=(const ReaderHold&) = delete;

  private:
    bool releases_;
};

// Reads the 8 KiB at CPU $E000-$FFFF and stores their crc32, the catalogue's
// key, in `crc`. An empty text when the read delivered them all, else the
// line to log: "Read cartridge error.".
QString readLastBankFailure(uint32_t* crc);
