// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The job kinds, one row each: everything the window, the tool, the worker,
// the stage driver and the natives need to know of a kind. A new kind is a
// new row here and its plan in the worker; nothing else restates it.
//
// The texts are marked for translation and translated where they are shown:
// the entry, captions and filters under "MainTab", the stage and stop lines
// under "QObject", the read-back failures under "FamicomThread".

enum JobKind : int {
    kJobDump = 0,
    kJobFlash = 1,
    kJobReadRam = 2,
    kJobWriteRam = 3,
    // Reads the cartridge with the dump scripts of the catalogue's mappers to
    // find a cartridge whose last-bank key is not known.
    kJobSearch = 4,
};

// What the job's buffer holds: an image (iNES header, PRG, CHR) or the save
// RAM; nothing for the search, which reads into buffers of its own.
enum class JobMemory { None, Image, SaveRam };

// The job's file: one it makes (a dump, a save read), one it reads (an image
// to flash, a save to write), or none.
enum class JobFile { None, Makes, Reads };

// The settings the job runs with, as its entry line names them: a dump takes
// every one, a flash the image's mapper and sizes, a save-RAM job the mapper
// and the RAM size.
enum class JobSettingsUsed { All, Image, SaveRam };

// Which run of the script a pass is: the job's own stages, the save-RAM
// backup before a write, or the read-back that checks what the job did.
enum class ScriptPass { Job, Backup, ReadBack };

// The natives a pass's script may call. A read-back reads with the dump or
// save-read natives whatever the job wrote.
enum class JobNatives { Dump, Flash, ReadRam, WriteRam };

// The erase wait that follows a stage, on the bus the stage erased.
enum class EraseWait { None, Prg, Chr };

// How a read-back is judged against the job's buffer: the image as loaded,
// the first read of the save, or the save written (as far as the board's RAM
// reaches).
enum class ReadBackCompare { None, Image, FirstRead, WrittenSave };

struct JobStage {
    const char* start;      // logged as the stage begins
    const char* entryPoint; // the script function it calls
    const char* finish;     // logged once it returned
    bool chrStage;          // runs only when the job has CHR memory
    bool transfer;          // its outcome decides the job (erases are checked by the wait)
    bool writes;            // writes the cartridge: from here on a Cancel lets the job finish
    EraseWait wait;
};

struct JobPass {
    ScriptPass role;
    JobNatives natives;
    const JobStage* stages;
    int stageCount;
    ReadBackCompare compare;
    // A read-back's failure when it differs (under "FamicomThread"): the
    // bank it differs at (%1) for an image or a second read; the offset in
    // hexadecimal (%1) and the backup's path (%2) for a written save.
    const char* differs;
    // With the settings' read twice, every window is read again until two
    // reads in a row agree (a dump's own reads; a save is read twice by a
    // pass of its own).
    bool settles;
    // What a stop during the pass leaves, once the cartridge is being
    // written or after an erase was sent; null where it leaves nothing.
    const char* stopWhileWriting;
    const char* stopAfterErase;
};

struct JobKindRow {
    JobKind kind;
    // The tool's command and the manifest's job column.
    const char* command;
    // Logged with the file path when the job starts.
    const char* entry;
    JobMemory memory;
    JobFile file;
    JobSettingsUsed settings;
    bool writesCartridge;
    // Refused before a file is chosen without a save-RAM size.
    bool needsRamSize;
    // Its outcome can be a verdict that is not verified (the tool's --strict).
    bool hasVerdict;
    // It may add a row to a collection's manifest.
    bool listed;
    // The window's file dialog.
    const char* caption;
    const char* filter;
    const JobPass* passes;
    int passCount;

    // The file is an image whose header is checked and names the mapper.
    bool checksImage() const { return memory == JobMemory::Image && file == JobFile::Reads; }
    bool readsCartridge() const { return !writesCartridge; }
    // The buffer starts with the 16-byte iNES header.
    bool hasHeader() const { return memory == JobMemory::Image; }
    // The natives the power-on restore after a failed pass calls power_on
    // with: a flash board's own, else those that only read.
    JobNatives restoreNatives() const {
        const JobPass* own = pass(ScriptPass::Job);
        return own && own->natives == JobNatives::Flash ? JobNatives::Flash : JobNatives::ReadRam;
    }
    const JobPass* pass(ScriptPass role) const {
        for (int i = 0; i < passCount; ++i)
            if (passes[i].role == role) return &passes[i];
        return nullptr;
    }
};

// The row of a kind; every JobKind has one. A value outside the kinds reads a
// row that runs nothing: no passes, no file.
const JobKindRow& jobKindRow(JobKind kind);

// Every row, in the order of the kinds (for the tool's command table and the
// table's self-check).
const JobKindRow* jobKindRows(int& count);
