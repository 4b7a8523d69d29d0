// Version box on a 190 x 73 dialog-unit template in the form font.
#include "app/about_dlg.h"

#include "app/app_icons.h"
#include "app/version.h"
#include "ui/dialog_units.h"
#include "ui/form_font.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace vorla::app {

// Builds the version box entirely in its constructor: the form font is set first, because the
// DialogUnits made from it turn template positions into pixels, and the icon is placed before the
// version text, which is centred on it.
CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QCoreApplication::translate("AboutDlg", "Vorlaのﾊﾞｰｼﾞｮﾝ情報"));
    setFont(ui::formFont());
    const ui::DialogUnits du(font());

    icon_ = new QLabel(this);
    icon_->setPixmap(applicationIcon().pixmap(32, 32));
    icon_->setAccessibleName(QStringLiteral("Vorla"));
    icon_->setGeometry(du.x(11), du.y(10), 32, 32); // the 32-pixel application icon

    version_ = new QLabel(QStringLiteral("Vorla Version ") + shortVersionText(), this);
    const QRect textRect = du.rect(40, 17, 85, 8);
    // The text takes its size hint's width when that exceeds the 85 template units, so a longer
    // version is not cut off.
    version_->setGeometry(textRect.x(), icon_->geometry().center().y() - textRect.height() / 2,
                          std::max(textRect.width(), version_->sizeHint().width()),
                          textRect.height());

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(du.rect(132, 7, 50, 14));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // The button and its margin add up to 132 + 50 + 8 = 190 units, the template's width; the 0
    // leaves the height alone.
    setFixedSize(du.size(190, 73).expandedTo(QSize(ok_->geometry().right() + du.x(8), 0)));
    ok_->setFocus();
}

} // namespace vorla::app
