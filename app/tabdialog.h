// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFont>

#include <functional>

class MainTab;
class QTabWidget;

// The main window: the "FC", "Update" and "About" tabs.
class TabDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TabDialog(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabWidget; }
    MainTab* mainTab() const { return fcTab; }

    // Closing (the close button or Escape) while a cartridge job runs asks
    // first. Confirmed, the job is stopped and given a moment to end before
    // the window closes. While the job writes the cartridge it is not cut:
    // the window closes once the job has finished writing and checking it.
    void reject() override;

    // Answers the close question; a message box unless replaced.
    std::function<bool(QWidget* parent)> confirmClose;

  private:
    QTabWidget* tabWidget;
    MainTab* fcTab;
    bool closing = false; // waiting for a write to finish before closing
};

// The interface font: the platform's, except on Windows, where it is named
// (Segoe UI, then Tahoma and others, all sans-serif) at the platform's size.
// There the system's message font can resolve to a serif face (under wine).
QFont interfaceFont(const QFont& platformFont);

// The build date in the form "Jan  3 2020".
QString buildDate();
