// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QVBoxLayout;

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
