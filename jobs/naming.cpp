// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/naming.h"

#include "cartdb/lookup.h"
#include "jobs/images.h"
#include "jobs/userfiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace {

// Characters no Windows file name may hold; "/" is Linux's one as well.
constexpr std::string_view kForbidden = "/\\*?\"<>|";
constexpr char kReplacement = '_';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr std::string_view kFallbackStem = "unnamed";
// Windows opens these devices for the bare name and for any extension.
constexpr std::string_view kDeviceNames[] = {"CON", "PRN", "AUX", "NUL"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};
constexpr size_t kNumberedDeviceLength = 4;
// Copies of one title beyond which a folder is not searched further.
constexpr int kMaxNumber = 9999;
// A name that appears and vanishes again between the checks is tried again
// this often before the next number is taken.
constexpr int kRetriesPerName = 3;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string replaceForbidden(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Catalogue titles use ": " before a subtitle, which file names of
        // collections write as " - ".
        if (c == ':') {
            out += i + 1 < text.size() && text[i + 1] == ' ' ? " -" : "-";
        } else if (c < kFirstPrintable || c == kDelete ||
                   kForbidden.find(char(c)) != kForbidden.npos) {
            out += kReplacement;
        } else {
            out += char(c);
        }
    }
    return out;
}

// Windows drops trailing dots and spaces, so "A." would name the file "A".
void trimTrailing(std::string& name) {
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// The length of the device name that begins `stem`, or 0.
size_t deviceNameLength(std::string_view stem) {
    std::string_view base = stem.substr(0, std::min(stem.find('.'), stem.size()));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    for (std::string_view device : kDeviceNames)
        if (sameLetters(base, device)) return base.size();
    if (base.size() == kNumberedDeviceLength && base[3] >= '1' && base[3] <= '9')
        for (std::string_view device : kNumberedDevices)
            if (sameLetters(base.substr(0, 3), device)) return base.size();
    return 0;
}

// Cuts to at most `bytes` without splitting a UTF-8 sequence.
void cutTo(std::string& text, size_t bytes) {
    if (text.size() <= bytes) return;
    size_t end = bytes;
    while (end > 0 && isContinuationByte(text[end]))
        --end;
    text.resize(end);
}

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// A FIFO or a device under the name is never opened to wait on.
bool holdsExactly(const QString& path, const uint8_t* buffer, uint32_t count) {
    return regularFileHolds(path, buffer, count);
}

} // namespace

std::string safeFileName(std::string_view stem, std::string_view extension,
                         std::string_view suffix) {
    std::string name = replaceForbidden(stem);
    trimTrailing(name);
    if (name.empty()) name = kFallbackStem;
    if (const size_t device = deviceNameLength(name)) name.insert(device, 1, kReplacement);
    std::string tail = replaceForbidden(suffix);
    if (!extension.empty()) tail += '.' + replaceForbidden(extension);
    cutTo(name, kMaxFileNameBytes > tail.size() ? kMaxFileNameBytes - tail.size() : 0);
    trimTrailing(name);
    if (name.empty()) name = kFallbackStem;
    std::string whole = name + tail;
    if (extension.empty()) trimTrailing(whole);
    return whole;
}

QString safeFileName(const QString& stem, const QString& extension) {
    return QString::fromStdString(safeFileName(utf8(stem), utf8(extension)));
}

QString catalogueName(uint32_t identifiedPrgCrc, uint32_t identifiedChrCrc) {
    if (identifiedPrgCrc == 0) return QString();
    const CatalogueView catalogue = builtInCatalogue();
    for (unsigned i = 0; i < catalogue.romCount; ++i) {
        const RomRow& row = catalogue.romRows[i];
        if (row.prgCrc == identifiedPrgCrc &&
            (row.chrSize == 0 ? 0 : row.chrCrc) == identifiedChrCrc && row.name)
            return QString::fromUtf16(row.name);
    }
    return QString();
}

NewFileResult writeNewNumberedFile(const QString& folder, const QString& stem,
                                   const QString& extension, const uint8_t* buffer,
                                   uint32_t count) {
    NewFileResult result;
    for (int number = 1; number <= kMaxNumber; ++number) {
        const std::string suffix =
            number == 1 ? std::string() : " (" + std::to_string(number) + ")";
        result.path = folder + QLatin1Char('/') +
                      QString::fromStdString(safeFileName(utf8(stem), utf8(extension), suffix));
        for (int attempt = 0; attempt < kRetriesPerName; ++attempt) {
            const QFileInfo existing(result.path);
            if (existing.exists() || existing.isSymLink()) {
                if (holdsExactly(result.path, buffer, count)) {
                    result.kind = NewFileResult::SameDump;
                    return result;
                }
                break;
            }
            switch (createLocalFile(result.path, buffer, count)) {
            case NewFile::Created:
                result.kind = NewFileResult::Written;
                return result;
            case NewFile::NameTaken:
                continue;
            case NewFile::Failed:
                result.kind = NewFileResult::Failed;
                return result;
            }
        }
    }
    result.kind = NewFileResult::Failed;
    return result;
}
