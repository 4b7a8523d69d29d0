// A menu item's or a field name's text without its mnemonic, as help texts and screen readers
// say it: "解析方法(&M)" is "解析方法", "開く(&O)..." is "開く...".
#pragma once

#include <QRegularExpression>
#include <QString>

namespace vorla::app {

inline QString withoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(QLatin1Char('&'));
}

} // namespace vorla::app
