#pragma once

#include <QString>

#include <cstdint>

// The device steps that the preparation, the worker and the Info operation
// share. Their texts are looked up under the "MainTab" translation context.

// Finds the device and sends it the Open command with the old-adapter flag.
// An empty text when both worked, else the entry to log: "Can not open DE
// Zuvuzu." with a second line that says what the search found and what to do,
// or "Initialize device error.".
QString openDeviceFailure(bool oldAdapter);

// How the hints name the place where the user gave the reader's folder: the
// environment variable ZUVUZU_ROOTS unless a face names its own (the tool's
// --device).
void setDeviceFolderOrigin(const QString& origin);

// Reads the 8 KiB at CPU $E000-$FFFF and stores their crc32, the catalogue's
// key, in `crc`. An empty text when the read delivered them all, else the
// line to log: "Read cartridge error.".
QString readLastBankFailure(uint32_t* crc);
