// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/diagnosistext.h"

#include "cartdb/cartdb.h"

#include <QCoreApplication>

namespace {

// Puts a Diagnosis into words for the log and for a failed dump. diagnosisLines sends each finding
// through findingLine, in list order, and ends with the sentence adviceLine has for the one
// advice. unsettledFailure and rereadSummary serve the two outcomes of a dump that read twice:
// banks that never settled, or a count of windows that took extra reads. Sentences are looked up
// in the "FamicomThread" translation context, while chip names stay untranslated.
constexpr int kKiB = 1024;
constexpr int kByteDigits = 2;

// Looks the sentence up at run time. QT_TRANSLATE_NOOP around the arguments only marks the
// literals for the translation tools, so its context must stay the same as the one here, or the
// translation would not be found.
QString text(const char* source) {
    return QCoreApplication::translate("FamicomThread", source);
}

// "0-3, 6": runs of sorted bank numbers.
QString bankList(const std::vector<int>& banks) {
    QStringList runs;
    // Each turn takes one run: for 4, 5, 9 `last` moves to the 5 and gives "4-5", then the 9
    // stands alone. The numbers must come sorted and without duplicates, as unstableLines leaves
    // them; a repeated number would start a new run.
    for (size_t i = 0; i < banks.size();) {
        size_t last = i;
        while (last + 1 < banks.size() && banks[last + 1] == banks[last] + 1)
            ++last;
        runs << (last == i ? QString::number(banks[i])
                           : QStringLiteral("%1-%2").arg(banks[i]).arg(banks[last]));
        i = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// A missing row or name gives an empty string, so the sentence shows empty quotes. No length is
// passed, so the name must end in a zero.
QString rowName(const RomRow* row) {
    return row && row->name ? QString::fromUtf16(row->name) : QString();
}

// Has no default case, so a compiler that checks enum switches can point out a new kind that has
// no text.
QString findingLine(const Finding& f) {
    const QString chip = chipName(f.chip);
    switch (f.kind) {
    case FindingKind::Unsettled:
        return text(QT_TRANSLATE_NOOP("FamicomThread",
                                      "Diagnosis: %1 banks %2 never read the same twice in a row "
                                      "in %3 reads"))
            .arg(chip, bankList(f.banks))
            .arg(kMaxWindowReads);
    case FindingKind::Unstable:
        return text(QT_TRANSLATE_NOOP("FamicomThread",
                                      "Diagnosis: %1 D%2 unstable: %3 of %4 bytes changed between "
                                      "reads"))
            .arg(chip)
            .arg(f.line)
            .arg(f.count)
            .arg(f.total);
    case FindingKind::Dead:
        // 0xFF gets its own sentence as the open bus reading. Other values are padded to two hex
        // digits: 0 becomes 0x00, 10 becomes 0x0a.
        return f.value == 0xFF
                   ? text(QT_TRANSLATE_NOOP("FamicomThread",
                                            "Diagnosis: %1 does not answer: every byte reads 0xFF "
                                            "(open bus)"))
                         .arg(chip)
                   : text(QT_TRANSLATE_NOOP("FamicomThread",
                                            "Diagnosis: %1 does not answer: every byte reads "
                                            "0x%2"))
                         .arg(chip)
                         .arg(f.value, kByteDigits, 16, QLatin1Char('0'));
    case FindingKind::DataStuck:
        return f.from == 0
                   ? text(QT_TRANSLATE_NOOP("FamicomThread",
                                            "Diagnosis: %1 D%2 stuck at %3 in every byte of the "
                                            "chip"))
                         .arg(chip)
                         .arg(f.line)
                         .arg(f.value)
                   : text(QT_TRANSLATE_NOOP("FamicomThread",
                                            "Diagnosis: %1 D%2 stuck at %3 from bank %4 on"))
                         .arg(chip)
                         .arg(f.line)
                         .arg(f.value)
                         .arg(f.from);
    case FindingKind::AddressStuck:
        return text(QT_TRANSLATE_NOOP("FamicomThread",
                                      "Diagnosis: %1 A%2 never changes what is read: every two "
                                      "addresses that differ only in it read alike"))
            .arg(chip)
            .arg(f.line);
    case FindingKind::SmallerChip:
        // `row` is read without a check, so a SmallerChip finding must carry one; addressFindings
        // adds the finding only after its lookup succeeded. Sizes go from bytes to KiB: 131072
        // gives 128.
        return text(QT_TRANSLATE_NOOP("FamicomThread",
                                      "Diagnosis: %1 is %2 KiB, smaller than the setting: it is "
                                      "\"%3\"; set mapper %4, PRG %5 KiB, CHR %6 KiB"))
            .arg(chip)
            .arg(f.size / kKiB)
            .arg(rowName(f.row))
            .arg(f.row->mapper)
            .arg(f.row->prgSize / kKiB)
            .arg(f.row->chrSize / kKiB);
    case FindingKind::ChipMatches:
        return f.chip == ChipKind::Prg
                   ? text(QT_TRANSLATE_NOOP("FamicomThread",
                                            "Diagnosis: PRG matches \"%1\", CHR does not"))
                         .arg(rowName(f.row))
                   : text(QT_TRANSLATE_NOOP("FamicomThread",
                                            "Diagnosis: CHR matches \"%1\", PRG does not"))
                         .arg(rowName(f.row));
    }
    return QString();
}

QString adviceLine(Advice advice) {
    switch (advice) {
    case Advice::None:
        break;
    case Advice::CleanAndReadTwice:
        return text(QT_TRANSLATE_NOOP(
            "FamicomThread",
            "What to do: clean the cartridge's edge connector with isopropyl alcohol, re-seat it "
            "and dump again with \"Read twice\"."));
    case Advice::CheckLine:
        return text(QT_TRANSLATE_NOOP(
            "FamicomThread",
            "What to do: clean the contacts and re-seat the cartridge; if the same line shows "
            "again, check that chip's pin and trace for a lifted leg or a break."));
    case Advice::DeadChip:
        return text(QT_TRANSLATE_NOOP(
            "FamicomThread",
            "What to do: re-seat the cartridge and dump again; a chip that stays silent is "
            "damaged or not enabled by the board (check the mapper setting)."));
    case Advice::ChangeSettings:
        return text(QT_TRANSLATE_NOOP("FamicomThread",
                                      "What to do: dump again with the settings named above."));
    case Advice::OtherRevision:
        return text(QT_TRANSLATE_NOOP(
            "FamicomThread",
            "What to do: clean the contacts and dump again; if the other chip reads the same, "
            "the cartridge is a revision or a modification the catalogue does not have."));
    }
    return QString();
}

} // namespace

QString chipName(ChipKind chip) {
    switch (chip) {
    case ChipKind::Prg:
        return QStringLiteral("PRG");
    case ChipKind::Chr:
        return QStringLiteral("CHR");
    case ChipKind::Ram:
        return QStringLiteral("RAM");
    }
    return QString();
}

QStringList diagnosisLines(const Diagnosis& diagnosis) {
    QStringList lines;
    for (const Finding& f : diagnosis.findings)
        lines << findingLine(f);
    // adviceFor picks something other than None whenever the list has an entry, so no empty line
    // is added here.
    if (!lines.isEmpty()) lines << adviceLine(diagnosis.advice);
    return lines;
}

QString unsettledFailure(const Diagnosis& diagnosis) {
    QStringList where;
    // At least one Unsettled finding is expected, which unstableLines adds whenever it sets the
    // `unsettled` flag. Each has its own chip, so the place reads like "PRG 0-1; CHR 3".
    for (const Finding& f : diagnosis.findings)
        if (f.kind == FindingKind::Unsettled)
            where << QStringLiteral("%1 %2").arg(chipName(f.chip), bankList(f.banks));
    return text(QT_TRANSLATE_NOOP("FamicomThread",
                                  "The reads never settled at %1 (8 KiB banks): clean the "
                                  "cartridge's contacts and dump again. No file was written."))
        .arg(where.join(QStringLiteral("; ")));
}

QString rereadSummary(const ReadHistory& history) {
    int reread = 0;
    // Two reads are the normal case, so only a third or later one counts. A window that never
    // settled can count too; makeDumpReport calls this only when the diagnosis is not unsettled.
    for (const WindowReads& w : history.windows)
        if (w.reads > 2) ++reread;
    // translate fills %n from `reread` and picks the plural form by it; %1 is left for the number
    // of windows.
    return QCoreApplication::translate(
               "FamicomThread", "Read twice: %n window(s) of %1 needed more reads to settle.",
               nullptr, reread)
        .arg(history.windows.size());
}
