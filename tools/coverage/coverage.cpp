// SPDX-License-Identifier: GPL-3.0-or-later
#include "coverage.h"

#include <squirrel.h>

#include <sqstdaux.h>
#include <sqstdio.h>

#include <cstdarg>
#include <cstdio>

namespace {

const char16_t* const kUnlicensedTags[] = {u"(Unl",  u"(Pirate",      u"(Hack",     u"(Proto",
                                           u"(Beta", u"(Aftermarket", u"(Homebrew", u"(Sample",
                                           u"(Demo", u"(Program"};

// Nintendo licensed no Famicom cartridges for these markets: what the
// catalogue lists from them are unlicensed boards whose names lack the tag.
const char16_t* const kUnlicensedRegions[] = {u"(China)", u"(Taiwan)", u"(Hong Kong)", u"(Russia)"};

bool contains(const char16_t* text, const char16_t* part) {
    if (!text) return false;
    for (const char16_t* t = text; *t; ++t) {
        const char16_t* a = t;
        const char16_t* b = part;
        while (*a && *b && *a == *b)
            ++a, ++b;
        if (!*b) return true;
    }
    return false;
}

QString* printTarget = nullptr;

void collect(HSQUIRRELVM, const SQChar* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (printTarget) *printTarget += QString::fromUtf8(text);
}

bool hasFunction(HSQUIRRELVM vm, const char* name) {
    const SQInteger top = sq_gettop(vm);
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    const bool found = SQ_SUCCEEDED(sq_get(vm, -2)) && sq_gettype(vm, -1) == OT_CLOSURE;
    sq_settop(vm, top);
    return found;
}

} // namespace

// "126 in 1", "18-in-1": the unlicensed multicarts; licensed compilations
// name their games ("Super Mario Bros. + Duck Hunt").
bool isMulticartName(const char16_t* name) {
    for (const char16_t* t = name; t && *t; ++t) {
        if (*t < u'0' || *t > u'9') continue;
        const char16_t* after = t;
        while (*after >= u'0' && *after <= u'9')
            ++after;
        if ((after[0] == u' ' || after[0] == u'-') && after[1] == u'i' && after[2] == u'n' &&
            (after[3] == u' ' || after[3] == u'-') && after[4] == u'1')
            return true;
        t = after - 1;
    }
    return false;
}

const std::vector<ReaderLimit>& readerLimits() {
    static const std::vector<ReaderLimit> limits = {
        {16, false, true, "serial EEPROM",
         "Bandai FCG/LZ93D50 boards keep their saves in a 24C02 serial EEPROM, which a script "
         "cannot clock: save-RAM jobs are refused"},
        {157, false, true, "serial EEPROM",
         "Datach: 24C02 serial EEPROM saves; save-RAM jobs are refused"},
        {159, false, true, "serial EEPROM",
         "LZ93D50 with 24C01: serial EEPROM saves; save-RAM jobs are refused"},
        {4, false, false, "",
         "MMC6 (HKROM, StarTropics) shares the number with the MMC3: its 1 KiB save RAM inside "
         "the MMC6 is enabled unlike an MMC3's and is no save size of the settings, so its saves "
         "are not backed up"},
        {19, false, false, "",
         "Namco 163 games that save in the chip's 128 bytes of internal RAM have nothing at "
         "$6000-$7FFF: their save files hold open bus"},
        {80, false, false, "",
         "Taito X1-005 keeps 128 bytes of save RAM: choose 8 K; the file holds the RAM at its "
         "start and padding after it"},
        {82, false, false, "",
         "Taito X1-017 keeps 5 KiB of save RAM: choose 8 K; the rest of the file is padding"},
        {105, false, false, "",
         "NES-EVENT shows its first 32 KiB at power-on, so its catalogue key is the checksum of "
         "PRG $6000-$7FFF, not of the last bank"},
        {185, true, false, "cartridge-specific latch value",
         "CNROM with protection diodes: one of four latch values, different per cartridge, enables "
         "the CHR ROM; a script cannot tell which, so the dump is refused (the PRG alone would "
         "read exactly)"},
    };
    return limits;
}

const ReaderLimit* readerLimit(int mapper) {
    for (const ReaderLimit& limit : readerLimits())
        if (limit.mapper == mapper) return &limit;
    return nullptr;
}

bool isLicensedRow(const RomRow& row) {
    for (const char16_t* tag : kUnlicensedTags)
        if (contains(row.name, tag)) return false;
    for (const char16_t* region : kUnlicensedRegions)
        if (contains(row.name, region)) return false;
    return !isMulticartName(row.name);
}

std::map<int, MapperCoverage> licensedCoverage() {
    std::map<int, MapperCoverage> out;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (row.prgSize == 0 || !isLicensedRow(row)) continue;
        MapperCoverage& m = out[int(row.mapper)];
        m.mapper = int(row.mapper);
        ++m.licensedRows;
        if (row.battery) ++m.batteryRows;
        m.combinations.insert({row.prgSize, row.chrSize, row.battery != 0});
        m.rows.push_back({row.prgSize, row.chrSize, row.battery != 0});
    }
    return out;
}

ScriptEntryPoints inspectScript(const QString& path) {
    ScriptEntryPoints result;
    HSQUIRRELVM vm = sq_open(1024);
    QString report;
    printTarget = &report;
    sq_setprintfunc(vm, collect, collect);
    sq_pushroottable(vm);
    sqstd_seterrorhandlers(vm);
    sqstd_register_iolib(vm);
    const QByteArray file = path.toLocal8Bit();
    result.loads = SQ_SUCCEEDED(sqstd_dofile(vm, file.constData(), SQFalse, SQTrue));
    result.error = report;
    if (result.loads) {
        result.dump = hasFunction(vm, "cpu_dump");
        result.saveRam = hasFunction(vm, "ram_dump");
        result.flash = hasFunction(vm, "cpu_erase") && hasFunction(vm, "cpu_flash");
    }
    printTarget = nullptr;
    sq_pop(vm, 1);
    sq_close(vm);
    return result;
}
