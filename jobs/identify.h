// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/joblog.h"
#include "records/jobrecord.h"
#include "records/settingsrecord.h"

#include <QString>
#include <cstdint>

struct CatalogueView;

// The Info operation: two reads of CPU $E000-$FFFF, the stability check, the
// catalogue lookup, the report and the settings filled through `select`. Runs
// on the calling thread. Texts under the "MainTab" translation context.
// Returns true when the cartridge was identified.
bool identifyCartridge(const SettingsRecord& settings, JobLog& log, SettingsSelector& select);

// The same over other tables than the built-in catalogue.
bool identifyCartridgeIn(const CatalogueView& catalogue, const SettingsRecord& settings,
                         JobLog& log, SettingsSelector& select);

class KeyStore;

// How the first step of Info ended.
enum class InfoOutcome {
    Identified,    // by a built-in or a remembered key: reported, selected, separator logged
    NotIdentified, // device error, empty slot or unstable read: its lines are logged
    SearchNeeded,  // the key is unknown: "Searching the catalogue by reading the
                   // cartridge..." is logged and the search job should start
};

// The lookup of Info: the two reads, the stability check, the built-in keys,
// then the remembered ones in `store` (none when null); a key the store marks
// ambiguous answers neither way and the search follows. `key` receives the
// last-bank key read. A damaged line of the store is logged as a warning. An
// identity in `settings` is dropped through `select` first; one found is
// tied to the key read.
InfoOutcome lookupStep(const CatalogueView& catalogue, const KeyStore* store,
                       const SettingsRecord& settings, JobLog& log, SettingsSelector& select,
                       uint32_t* key);

// The end of a search job: the report and the settings for a row found, with
// a line naming how it was found, and its key remembered in `store` (when not
// null; ambiguous where the catalogue shows a twin behind it); the three
// lines of an unknown key when nothing matched; a line for a cancelled
// search. The separator follows in every case. True when found.
bool finishSearch(const CatalogueView& catalogue, const JobRecord& job, KeyStore* store,
                  JobLog& log, SettingsSelector& select);

// The two over the built-in catalogue and the user's remembered keys.
InfoOutcome lookupStep(const SettingsRecord& settings, JobLog& log, SettingsSelector& select);
bool finishSearch(const JobRecord& job, JobLog& log, SettingsSelector& select);

// Prepares the worker's record for a search job over the scripts under
// `appDir` (its mapper folder).
void prepareSearch(JobRecord& job, const SettingsRecord& settings, const QString& appDir);

struct RememberedKey;

// What an image file on disk teaches: its last-bank key, when its PRG and CHR
// are a catalogue row.
struct ImageKey {
    enum Kind { Learnt, BuiltIn, NotCatalogued, Unreadable } kind;
    QString name;     // the row's catalogue name
    uint32_t key = 0; // the CRC-32 of its last 8 KiB of PRG
    uint32_t prgCrc = 0, prgSize = 0, chrCrc = 0, chrSize = 0;
};
ImageKey keyFromImage(const QString& path);

// The catalogue name of a remembered key's row, empty when the chips are no
// row of this catalogue (a newer program's key, say).
QString rememberedName(uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc, uint32_t chrSize);

// After a dump: when its PRG and CHR are a catalogue row, remembers the key
// (the CRC-32 of the dump's last 8 KiB of PRG) for that row, unless it is a
// built-in key of this very row. It is remembered ambiguous where the
// catalogue shows a twin behind it or a built-in key names another row; one
// remembered for another row becomes ambiguous. The line to log when the key
// could not be stored, else an empty text.
QString rememberDumpedKey(const uint8_t* prg, uint32_t prgSize, uint32_t prgCrc, uint32_t chrCrc,
                          uint32_t chrSize);

// The line logged after a dump's checksum lines: the catalogue name when PRG
// and CHR both match a row, a warning naming the closest row when only one
// matches, or that the dump is not in the catalogue. Translated under the
// "FamicomThread" context.
QString dumpVerificationLine(uint32_t prgCrc, uint32_t prgSize, uint32_t chrCrc, uint32_t chrSize);
