// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The extension of a file dialog's filter: "nes" for "FC/NES Rom (*.nes)",
// empty when the filter names no "*.ext" pattern.
QString filterExtension(const QString& filter);

// `path` with "." and `extension` added when its file name has no extension
// of its own, that is no dot after its first character ("name" and ".hidden"
// have none, "a.NES" and "game.txt" keep theirs, a dot in a folder name does
// not count). Trailing dots mean no extension and are dropped. An empty
// path, a path that ends in a folder and an empty extension stay as they are.
QString withDefaultExtension(const QString& path, const QString& extension);
