// SPDX-License-Identifier: GPL-3.0-or-later
// A self-check over every mapper script: its opening line names its own
// number, it compiles, and it defines the entry points of every job the
// program may run with it: both dump stages always (the CHR stage runs
// whenever a job has a CHR size, and a CHR RAM board must say so), the
// save-RAM entry where the catalogue or the device's board table has a
// battery, the flash stages for the flash boards' mappers. A new row or
// board that needs an entry point a script lacks fails here, not on a
// user's cartridge.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "coverage.h"
#include "sim/registry.h"

#include <gtest/gtest.h>
#include <squirrel.h>
// after squirrel.h, whose types they use
#include <sqstdaux.h>
#include <sqstdio.h>

#include <cstdarg>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The host's stages call these; see the stage tables in script/.
constexpr const char* kPrgDump = "cpu_dump";
constexpr const char* kChrDump = "ppu_dump";
constexpr const char* kSaveRam = "ram_dump"; // read and write both
const char* const kFlashEntryPoints[] = {"cpu_erase", "ppu_erase", "cpu_flash", "ppu_flash"};

// The rewritable boards and the mapper whose script flashes them: the board
// table gives them no number, as they are chosen by name.
const std::map<std::string, int> kFlashBoardMappers = {{"flash-nrom", 0}, {"flash-mmc3", 4}};

// Jobs the catalogue asks for that a script does not offer yet, each with its
// reason. A gap that closes must leave this list, so that it stays true.
struct KnownGap {
    int mapper;
    const char* entryPoint;
    const char* reason;
};
const KnownGap kKnownGaps[] = {
    {0, "ram_dump",
     "NROM with battery RAM at $6000 (Family BASIC): no script reads it, no board model has it"},
};

bool knownGap(int mapper, const std::string& entry) {
    for (const KnownGap& gap : kKnownGaps)
        if (gap.mapper == mapper && entry == gap.entryPoint) return true;
    return false;
}

const char kLicenceLine[] = "// SPDX-License-Identifier: GPL-3.0-or-later";

std::string compilerReport;

void collect(HSQUIRRELVM, const SQChar* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    compilerReport += text;
}

struct Script {
    int number = -1;
    std::string path;
    std::vector<std::string> leadingComment; // the lines before the first code line
    bool compiles = false;
    std::string error;
    std::set<std::string> functions;
};

// Runs the script's top level in a VM without natives (a script that calls
// one at load time fails, as it would before the job has begun) and lists
// the functions it leaves in the root table.
void load(Script& script) {
    HSQUIRRELVM vm = sq_open(1024);
    compilerReport.clear();
    sq_setprintfunc(vm, collect, collect);
    sq_pushroottable(vm);
    sqstd_seterrorhandlers(vm);
    script.compiles = SQ_SUCCEEDED(sqstd_dofile(vm, script.path.c_str(), SQFalse, SQTrue));
    script.error = compilerReport;
    if (script.compiles) {
        sq_pushnull(vm);
        while (SQ_SUCCEEDED(sq_next(vm, -2))) {
            const SQChar* name = nullptr;
            if (sq_gettype(vm, -1) == OT_CLOSURE && SQ_SUCCEEDED(sq_getstring(vm, -2, &name)))
                script.functions.insert(name);
            sq_pop(vm, 2);
        }
        sq_pop(vm, 1);
    }
    sq_pop(vm, 1);
    sq_close(vm);
}

std::vector<Script> scripts() {
    std::vector<Script> out;
    DIR* dir = opendir(NORVO_MAPPER_SOURCE_DIR);
    if (!dir) return out;
    const std::regex numbered(R"((\d+)\.nut)");
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".nut") != 0) continue;
        Script script;
        script.path = std::string(NORVO_MAPPER_SOURCE_DIR "/") + name;
        std::smatch m;
        if (std::regex_match(name, m, numbered)) script.number = std::stoi(m[1]);
        std::ifstream in(script.path);
        for (std::string line; std::getline(in, line) && line.rfind("//", 0) == 0;)
            script.leadingComment.push_back(line);
        load(script);
        out.push_back(std::move(script));
    }
    closedir(dir);
    return out;
}

const std::vector<Script>& allScripts() {
    static const std::vector<Script> list = scripts();
    return list;
}

// What the jobs of a mapper need beyond the PRG dump.
struct Needs {
    std::set<std::string> entryPoints;
    std::map<std::string, std::string> why; // entry point -> what asks for it
};

std::map<int, Needs> needsByMapper() {
    std::map<int, Needs> needs;
    auto need = [&](int mapper, const std::string& entry, const std::string& why) {
        if (needs[mapper].entryPoints.insert(entry).second) needs[mapper].why[entry] = why;
    };
    for (const auto& [mapper, coverage] : licensedCoverage()) {
        if (coverage.batteryRows > 0) need(mapper, kSaveRam, "catalogue rows with a battery");
    }
    for (const zsim::BoardInfo& board : zsim::boardTable()) {
        for (int mapper : board.mappers)
            if (board.battery) need(mapper, kSaveRam, std::string("board ") + board.name);
        const auto flash = kFlashBoardMappers.find(board.name);
        if (flash == kFlashBoardMappers.end()) continue;
        for (const char* entry : kFlashEntryPoints)
            need(flash->second, entry, std::string("flash board ") + board.name);
    }
    return needs;
}

TEST(MapperScripts, FolderHoldsTheScripts) {
    ASSERT_GT(allScripts().size(), 50u) << "no scripts read from " NORVO_MAPPER_SOURCE_DIR;
}

TEST(MapperScripts, NamedByTheirNumberAndOpenedByIt) {
    for (const Script& s : allScripts()) {
        SCOPED_TRACE(s.path);
        ASSERT_GE(s.number, 0) << "a mapper script is named N.nut after its iNES mapper number";
        EXPECT_LE(s.number, 4095) << "no iNES header states this number";
        ASSERT_FALSE(s.leadingComment.empty()) << "no opening comment";
        // "// Mapper 4: MMC3 boards (...)": the number, then what it serves.
        const std::regex opening("// Mapper " + std::to_string(s.number) + R"(: \S.*)");
        EXPECT_TRUE(std::regex_match(s.leadingComment.front(), opening))
            << "first line: " << s.leadingComment.front();
        bool licence = false;
        for (const std::string& line : s.leadingComment)
            licence = licence || line == kLicenceLine;
        EXPECT_TRUE(licence) << "the opening comment carries no licence line";
    }
}

TEST(MapperScripts, EveryScriptCompilesAndHasBothDumpStages) {
    for (const Script& s : allScripts()) {
        SCOPED_TRACE(s.path);
        EXPECT_TRUE(s.compiles) << s.error;
        EXPECT_TRUE(s.functions.count(kPrgDump)) << "no " << kPrgDump;
        EXPECT_TRUE(s.functions.count(kChrDump))
            << "no " << kChrDump << ": on a CHR RAM board it refuses a CHR size with its reason";
    }
}

// After a stopped job the host restores the board through power_on; only a
// script without one leaves the user to re-plug the cartridge.
TEST(MapperScripts, EveryScriptRestoresItsPowerOnView) {
    for (const Script& s : allScripts()) {
        if (!s.compiles) continue; // reported above
        EXPECT_TRUE(s.functions.count("power_on")) << s.path << " has no power_on";
    }
}

TEST(MapperScripts, EveryJobOfAMapperFindsItsEntryPoint) {
    std::map<int, const Script*> byNumber;
    for (const Script& s : allScripts())
        byNumber[s.number] = &s;
    for (const auto& [mapper, needs] : needsByMapper()) {
        const auto found = byNumber.find(mapper);
        if (found == byNumber.end()) continue; // no script: the program says so before any job
        const Script& s = *found->second;
        if (!s.compiles) continue; // reported above
        for (const std::string& entry : needs.entryPoints) {
            if (knownGap(mapper, entry)) {
                EXPECT_FALSE(s.functions.count(entry))
                    << s.path << " has " << entry << " now: drop it from the known gaps";
                continue;
            }
            EXPECT_TRUE(s.functions.count(entry))
                << s.path << " has no " << entry << ", which " << needs.why.at(entry) << " need";
        }
    }
}

TEST(MapperScripts, EveryFlashBoardIsKnown) {
    for (const zsim::BoardInfo& board : zsim::boardTable()) {
        if (!board.rewritable) continue;
        EXPECT_TRUE(kFlashBoardMappers.count(board.name))
            << board.name << ": name the mapper whose script flashes it";
    }
}

} // namespace
