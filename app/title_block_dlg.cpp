// The title block dialog: a form of labelled entries in the form font.
#include "app/title_block_dlg.h"

#include "ui/form_font.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorla::app {

// Builds the form from kTitleBlockFields and returns the entered texts as a new block. Entry i
// shows and yields values[i], so the table's order links the form, the block passed in and the
// result. The passed block is only read; edits reach the caller through block() alone.
CTitleBlockDlg::CTitleBlockDlg(const TitleBlock& block, const TitleBlock& names, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("TitleBlockDlg", "表題欄"));
    setObjectName(QStringLiteral("titleBlockDialog"));
    setFont(ui::formFont());
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (std::size_t i = 0; i < kTitleBlockFields.size(); ++i) {
        const TitleBlockField& f = kTitleBlockFields[i];
        QString value = block.values[i];
        // The block's own name wins over the one in the settings. Fields without inSettings ignore
        // `names`: an empty project stays empty.
        if (value.isEmpty() && f.inSettings) {
            value = names.values[i];
        }
        // Today's date is only a proposal: a cleared entry is returned empty, but a dialog built
        // from that block offers today again.
        if (value.isEmpty() && f.key == "date") {
            value = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
        }
        auto* edit = new QLineEdit(value, this);
        edit->setObjectName(QStringLiteral("titleBlock_") + qs(f.key));
        // data() passes no length, so translate() needs a terminated string; the table's views
        // qualify because each spans a whole literal.
        edit->setAccessibleName(QCoreApplication::translate("TitleBlock", f.label.data()));
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 28);
        auto* label =
            new QLabel(QCoreApplication::translate("TitleBlock", f.dialogLabel.data()), this);
        // The buddy makes the label's mnemonic work: Alt+P for "工事名(&P)" moves the focus to that
        // entry.
        label->setBuddy(edit);
        form->addRow(label, edit);
        entries_[i] = edit;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("TitleBlockDlg", "ｷｬﾝｾﾙ"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* note =
        new QLabel(QCoreApplication::translate(
                       "TitleBlockDlg", "計算書の 1 ページ目に印刷します。演習データに保存され、"
                                        "設計者と照査者の名前は次の演習にも使われます。"),
                   this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    entries_.front()->setFocus();
}

TitleBlock CTitleBlockDlg::block() const {
    TitleBlock b;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // An entry of blanks alone becomes empty, so titleBlockJson() leaves its key out.
        b.values[i] = entries_[i]->text().trimmed();
    }
    return b;
}

} // namespace vorla::app
