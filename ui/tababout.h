// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QVBoxLayout;

// The file with every licence in full that this copy of the program has,
// found from the folder of its executable: beside it on Windows and in a
// build tree, in share/doc/norvo of an installed package. The packaged place
// when none is there.
QString licenceFile(const QString& appDir);

// The "About" tab: the program's name, credits, the maker's notice and links.
class TabAbout : public QWidget {
    Q_OBJECT
  public:
    explicit TabAbout(QWidget* parent = nullptr);

    QGroupBox* groupBox() const { return group; }

  private:
    QVBoxLayout* tabLayout;
    QGroupBox* group;
    QVBoxLayout* groupLayout;
};
