// The version box: the program's icon, "Vorla Version 1.0" and "OK", centred on the main
// window. It closes with OK, Enter, Escape and its close box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vorla::app {

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* iconLabel() const { return icon_; }
    QLabel* versionLabel() const { return version_; }
    QPushButton* okButton() const { return ok_; }

  private:
    QLabel* icon_ = nullptr;
    QLabel* version_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace vorla::app
