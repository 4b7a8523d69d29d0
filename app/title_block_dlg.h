// The title block dialog "表題欄": one entry for each field of the calculation sheet's title
// block, OK and Cancel. Empty names are offered from the settings, an empty date as today.
#pragma once

#include "app/title_block.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace vorla::app {

class CTitleBlockDlg : public QDialog {
    Q_OBJECT
  public:
    // `names` gives the designer's and the checker's names kept in the settings.
    CTitleBlockDlg(const TitleBlock& block, const TitleBlock& names, QWidget* parent = nullptr);

    // The block as entered (each text without blanks at its ends).
    TitleBlock block() const;
    QLineEdit* entry(std::size_t field) const { return entries_[field]; }

  private:
    std::array<QLineEdit*, kTitleBlockFields.size()> entries_{};
};

} // namespace vorla::app
