// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper scripts that misbehave: one that prints megabytes, and ones that
// call every native of their job kind with every wrong type and with too few
// arguments before doing their transfer properly. The job must survive,
// report each misuse as a script error and still succeed.
#include "badinput.h"
#include "jobkinds.h"

#include "common/process.h"
#include "common/scratch.h"
#include "device/device.h"
#include "jobrunner.h"
#include "jobs/famicomthread.h"
#include "simmount.h"

#include <cstdio>
#include <map>

namespace measure {

namespace {

constexpr int KiB = 1024;
constexpr int kPrgBytes = 16 * KiB;
constexpr int kPrintCut = 1023; // a print is cut to this many bytes

const char kFloodScript[] = R"(// Prints 4 MiB in 1 KiB lines, then four 1 MiB strings.
function cpu_dump(job, size, lastBankCrc) {
    local kib = "";
    for (local i = 0; i < 1024; i++) kib += "x";
    for (local i = 0; i < 4096; i++) print(kib);
    local mib = "";
    for (local i = 0; i < 1024; i++) mib += kib;
    for (local i = 0; i < 4; i++) print(mib);
    // A cut in the middle of a two-byte UTF-8 sequence.
    local wide = "";
    for (local i = 0; i < 600; i++) wide += "\xc3\xa9";
    print(wide);
    cpu_read(job, 0x8000, size);
}
)";

// Calls each native of the kind with a wrong value at every argument
// position, then with too few arguments; prints one line per call:
// "<native> <position> <value type> -> <error text or ok>".
const char kMisuseLibrary[] = R"(
wrong <- [null, 1.5, "text", [1], {a = 1}, true, function() {}];
function misuse(job, natives, fewest) {
    foreach (name, native in natives) {
        local good = [this, job];
        for (local i = 1; i < fewest[name]; i++) good.append(0);
        for (local pos = 1; pos < good.len(); pos++) {
            foreach (value in wrong) {
                local args = clone good;
                args[pos] = value;
                local outcome = "ok";
                try { native.acall(args); } catch (e) { outcome = e; }
                print(name + " " + pos + " " + typeof value + " -> " + outcome);
            }
        }
        local few = [this, job];
        for (local i = 2; i < fewest[name]; i++) few.append(0);
        local outcome = "ok";
        try { native.acall(few); } catch (e) { outcome = e; }
        print(name + " few " + (few.len() - 1) + " -> " + outcome);
    }
}
)";

struct MisuseCase {
    const char* kind;
    int operate;
    const char* entry; // the body calling misuse() and then the real transfer
};

const MisuseCase kMisuse[] = {
    {"dump", kJobDump,
     "function cpu_dump(job, size, crc) {\n"
     "  misuse(job, {cpu_write = cpu_write, cpu_read = cpu_read, ppu_read = ppu_read},\n"
     "         {cpu_write = 3, cpu_read = 3, ppu_read = 3});\n"
     "  cpu_read(job, 0x8000, size);\n}\n"},
    // The folder device answers the autoselect read from its DUMP.ROM and
    // reads 0xFF at $E000: the erase wait passes at its first poll.
    {"flash", kJobFlash,
     // A flash job needs its erase entry point and reads its work back; the
     // chip is not erased here.
     "function cpu_erase(job, size, unused) {}\n"
     "function cpu_dump(job, size, crc) { cpu_read(job, 0x8000, size); }\n"
     "function cpu_flash(job, size, unused) {\n"
     "  misuse(job, {cpu_write = cpu_write, ppu_write = ppu_write,\n"
     "               flash_configure = flash_configure, cpu_write_flash = cpu_write_flash,\n"
     "               prg_flash = prg_flash, chr_flash = chr_flash},\n"
     "         {cpu_write = 3, ppu_write = 3, flash_configure = 5, cpu_write_flash = 3,\n"
     "          prg_flash = 3, chr_flash = 3});\n"
     "  prg_flash(job, 0x8000, size);\n}\n"},
    {"read save RAM", kJobReadRam,
     "function ram_dump(job, size, unused) {\n"
     "  misuse(job, {cpu_write = cpu_write, ram_read_write = ram_read_write},\n"
     "         {cpu_write = 3, ram_read_write = 3});\n"
     "  ram_read_write(job, 0x6000, size);\n}\n"},
    {"write save RAM", kJobWriteRam,
     "function ram_dump(job, size, unused) {\n"
     "  misuse(job, {cpu_write = cpu_write, ram_read_write = ram_read_write},\n"
     "         {cpu_write = 3, ram_read_write = 3});\n"
     "  ram_read_write(job, 0x6000, size);\n}\n"},
};

bool isPairNative(const QString& name) {
    return name == "cpu_write" || name == "ppu_write" || name == "cpu_write_flash";
}

// What a call must answer: the job handle is examined only by the buffer
// natives; every other wrong value is a type error; too few arguments a
// number error.
QString expectedOutcome(const QString& name, const QString& position) {
    if (position == "few") return "argument number error";
    if (position == "1")
        return isPairNative(name) || name == "flash_configure"
                   ? QStringLiteral("ok")
                   : QStringLiteral("1st argument must be d (userpointer)");
    return "argument type error";
}

} // namespace

int badScripts(const std::string& binDir) {
    (void)binDir;
    ScratchDir dir;
    useDataFolder(dir.file("data"));
    // CPU $8000-$8001 hold a 29F040's autoselect codes, so that a flash job
    // gets past its identity check to the natives.
    std::vector<uint8_t> bus(64 * KiB, 0xFF);
    bus[0x8000] = 0x01;
    bus[0x8001] = 0xA4;
    StaticDevice device(bus);
    // The worker keeps to the reader the preparation found.
    findDevice();
    FamicomThread job;
    int broken = 0;

    // Megabytes of print output.
    writeFile(dir.file("flood.nut"),
              std::vector<uint8_t>(kFloodScript, kFloodScript + sizeof kFloodScript - 1));
    job.settings.kind = kJobDump;
    job.settings.prgSize = kPrgBytes;
    job.settings.chrSize = 0;
    job.settings.fileName = QString::fromStdString(dir.file("flood.nes"));
    job.settings.scriptFile = QString::fromStdString(dir.file("flood.nut"));
    const long rssBefore = residentKiB();
    const double t0 = now();
    const JobReport flood = runJob(job, 120000);
    const double seconds = now() - t0;
    int longest = 0, printed = 0;
    bool replaced = false;
    for (const QString& line : flood.log) {
        const int bytes = line.toUtf8().size();
        if (line.startsWith('x') || line.startsWith(QChar(0xE9))) {
            ++printed;
            longest = std::max(longest, bytes);
        }
        if (line.contains(QChar(0xFFFD))) replaced = true;
    }
    const bool floodOk = flood.outcome == 1 && printed == 4096 + 4 + 1 && longest <= kPrintCut + 2;
    if (!floodOk) ++broken;
    std::printf("### Mapper scripts\n\n");
    std::printf("A dump whose script prints 4096 lines of 1 KiB, four strings of 1 MiB and a "
                "string of 600 two-byte characters: outcome %s after %s s; %d print lines "
                "arrived, the longest %d bytes as UTF-8 (prints are cut at %d bytes; a cut "
                "through a character %s); this process grew by %s MiB while the report kept "
                "every line.\n\n",
                flood.outcome == 1 ? ">Success!" : "**failure**", fixed(seconds, 2).c_str(),
                printed, longest, kPrintCut,
                replaced ? "shows as U+FFFD" : "left no replacement character",
                fixed((residentKiB() - rssBefore) / 1024.0, 1).c_str());

    // Every native with every wrong type.
    Table t({"job", "native calls", "answered as expected", "unexpected answers", "outcome"});
    std::vector<std::string> surprises;
    for (const MisuseCase& c : kMisuse) {
        const std::string script = std::string(kMisuseLibrary) + c.entry;
        const std::string path = dir.file("misuse.nut");
        writeFile(path, std::vector<uint8_t>(script.begin(), script.end()));
        job.settings.kind = JobKind(c.operate);
        job.settings.scriptFile = QString::fromStdString(path);
        job.settings.mmcType = 0;
        job.settings.ramSize = 8 * KiB;
        job.settings.prgSize = kPrgBytes;
        job.settings.chrSize = 0;
        if (c.operate == kJobFlash) {
            const ImageFile image = writeTestImage(dir.file("misuse.nes"), 0, kPrgBytes, 0, 8);
            job.settings.fileName = QString::fromStdString(image.path);
        } else if (c.operate == kJobWriteRam) {
            writeFile(dir.file("misuse.sav"), noise(8 * KiB, 1));
            job.settings.fileName = QString::fromStdString(dir.file("misuse.sav"));
        } else {
            job.settings.fileName = QString::fromStdString(dir.file("misuse.out"));
        }
        const JobReport r = runJob(job, 60000);
        int calls = 0, expected = 0;
        for (const QString& line : r.log) {
            const QStringList parts = line.split(' ');
            const int arrow = parts.indexOf("->");
            if (parts.size() < 4 || arrow < 2) continue;
            ++calls;
            const QString name = parts[0], position = parts[1];
            const QString answer = parts.mid(arrow + 1).join(' ');
            if (answer == expectedOutcome(name, position)) {
                ++expected;
            } else if (surprises.size() < 20) {
                surprises.push_back(std::string(c.kind) + ": `" + line.toStdString() + "`");
            }
        }
        // What a flash or a save write sent cannot read back from a folder
        // device: their jobs must fail there, at the read-back.
        const bool writes = c.operate == kJobFlash || c.operate == kJobWriteRam;
        const bool outcomeRight =
            writes ? r.outcome == 0 && r.log.last().startsWith("Verify failed:") : r.outcome == 1;
        if (!outcomeRight || calls == 0 || calls != expected) ++broken;
        t.add({c.kind, std::to_string(calls), std::to_string(expected),
               std::to_string(calls - expected),
               outcomeRight ? (writes ? "failed at the read-back, as it must" : ">Success!")
                            : "**wrong outcome**"});
    }
    std::printf("Scripts that call every native of their job with each wrong value (null, "
                "float, string, array, table, bool, closure) at every argument position, and "
                "with one argument too few, catching each error, before their real transfer; "
                "expected: \"argument type error\", \"argument number error\", \"1st argument "
                "must be d (userpointer)\" for the job handle of the buffer natives, and "
                "acceptance where the native does not look at the argument (the job handle of "
                "the pair writers and `flash_configure`).\n\n%s\n",
                t.markdown().c_str());
    for (const std::string& s : surprises)
        std::printf("- %s\n", s.c_str());
    if (!surprises.empty()) std::printf("\n");
    return broken;
}

} // namespace measure
