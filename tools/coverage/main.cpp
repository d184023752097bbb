// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the mapper coverage report: for each mapper of the licensed
// catalogue, its rows and what the reader's scripts can do with them.
#include "coverage.h"
#include "sim/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

QString kib(uint32_t bytes) {
    return QString::number(bytes / 1024);
}

QString sizes(const MapperCoverage& m) {
    QStringList parts;
    for (const SizeCombination& c : m.combinations) {
        const QString part = kib(c.prgSize) + "/" + (c.chrSize ? kib(c.chrSize) : QString("RAM"));
        if (!parts.contains(part)) parts << part;
    }
    return parts.join(", ");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: norvo-coverage MAPPER_DIR OUTPUT.md\n");
        return 2;
    }
    const QString mapperDir = args[1];
    const auto coverage = licensedCoverage();
    int total = 0, dumpable = 0, saveable = 0, batteryTotal = 0, oddSizes = 0;
    QString table;
    QTextStream rows(&table);
    for (const auto& [mapper, m] : coverage) {
        const ScriptEntryPoints script =
            inspectScript(mapperDir + "/" + QString::number(mapper) + ".nut");
        const zsim::BoardInfo* board = zsim::boardForMapper(mapper);
        int takes = 0, batteryTakes = 0;
        for (const RowSizes& r : m.rows) {
            if (!board || !zsim::acceptsSizes(*board, imagePrgSize(r.prgSize), r.chrSize)) continue;
            ++takes;
            if (r.battery) ++batteryTakes;
        }
        total += m.licensedRows;
        batteryTotal += m.batteryRows;
        if (board) oddSizes += m.licensedRows - takes;
        const ReaderLimit* limit = readerLimit(mapper);
        const bool dumps = script.dump && !(limit && limit->dump);
        const bool saves = script.saveRam && !(limit && limit->saveRam);
        if (dumps) dumpable += takes;
        if (saves) saveable += batteryTakes;
        rows << "| " << mapper << " | " << m.licensedRows << " | " << m.batteryRows << " | "
             << (dumps                  ? "yes"
                 : limit && limit->dump ? "no (see below)"
                                        : "-")
             << " | "
             << (m.batteryRows ? (saves                     ? "yes"
                                  : limit && limit->saveRam ? "no (see below)"
                                                            : "-")
                               : "")
             << " | " << (script.flash ? "yes" : "-") << " | " << (board ? board->name : "-")
             << " | " << sizes(m) << " |\n";
    }
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    QTextStream doc(&out);
    doc << "# Mapper coverage\n\n"
        << "Generated from the built-in catalogue by `tools/coverage/update.sh`; do not edit.\n\n"
        << "Licensed rows are the catalogue's ROM images whose names carry none of the tags "
           "(Unl), (Pirate), (Hack), (Proto), (Beta), (Aftermarket), (Homebrew), (Sample), "
           "(Demo), (Program), none of the regions (China), (Taiwan), (Hong Kong), (Russia) "
           "(markets without licensed cartridges), and that are no \"N in 1\" multicarts; rows "
           "of unknown size are left out.\n\n"
        << "- Licensed rows: " << total << "\n"
        << "- Dumpable with a mapper script: " << dumpable << " ("
        << QString::number(total ? 100.0 * dumpable / total : 0, 'f', 1) << " %)\n"
        << "- Battery rows whose save RAM can be backed up: " << saveable << " of " << batteryTotal
        << "\n"
        << "- Rows whose sizes no board of their mapper carries (mislabelled boards; not counted "
           "as dumpable): "
        << oddSizes << "\n\n"
        << "Sizes are PRG/CHR in KiB (RAM: the board has CHR RAM). Board: the virtual device's "
           "model for the mapper.\n\n"
        << "| mapper | licensed rows | battery rows | dump | save RAM | flash | board | sizes |\n"
        << "|---:|---:|---:|:-:|:-:|:-:|---|---|\n"
        << table;
    doc << "\n## What this reader cannot read\n\n"
        << "A script sees no data, and the save memory it reaches is RAM at $6000-$7FFF. Where a "
           "board needs more, the job fails with a clear log line and writes no file.\n\n";
    for (const ReaderLimit& limit : readerLimits())
        if (limit.dump || limit.saveRam)
            doc << "- Mapper " << limit.mapper << ": " << limit.reason << ".\n";
    doc << "\n## Boards to know about\n\n";
    for (const ReaderLimit& limit : readerLimits())
        if (!limit.dump && !limit.saveRam)
            doc << "- Mapper " << limit.mapper << ": " << limit.reason << ".\n";
    std::printf("%d of %d licensed rows dumpable\n", dumpable, total);
    return 0;
}
