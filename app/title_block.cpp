// The title block's fields in the exercise file.
#include "app/title_block.h"

#include <QCoreApplication>

#include "ui/qt_text.h"

namespace vorla::app {

// Converts a title block to its JSON object and back, and lists the field labels. Position ties
// the parts together: values[i] belongs to kTitleBlockFields[i], so the conversions look up keys
// by index in that table. Fields left out as empty on writing stay empty on reading.
bool TitleBlock::isEmpty() const {
    for (const QString& v : values) {
        if (!v.isEmpty()) {
            return false;
        }
    }
    return true;
}

QStringList titleBlockLabels() {
    QStringList labels;
    for (const TitleBlockField& f : kTitleBlockFields) {
        labels << qs(f.label);
    }
    return labels;
}

QJsonObject titleBlockJson(const TitleBlock& block) {
    QJsonObject object;
    for (std::size_t i = 0; i < kTitleBlockFields.size(); ++i) {
        if (!block.values[i].isEmpty()) {
            object.insert(qs(kTitleBlockFields[i].key), block.values[i]);
        }
    }
    return object;
}

TitleBlockReading readTitleBlock(const QJsonValue& value, QStringList& unknown) {
    TitleBlockReading reading;
    const QString prefix = QLatin1String(kTitleBlockKey) + QLatin1Char('.');
    if (value.isUndefined()) {
        return reading; // an older file: no title block
    }
    // A JSON null is not undefined, so "titleBlock": null is refused here instead of passing as an
    // absent block.
    if (!value.isObject()) {
        reading.badKey = QLatin1String(kTitleBlockKey);
        reading.reason =
            QCoreApplication::translate("TitleBlock", "JSON のオブジェクトではありません。");
        return reading;
    }
    const QJsonObject object = value.toObject();
    for (const QString& key : object.keys()) {
        bool known = false;
        for (std::size_t i = 0; i < kTitleBlockFields.size(); ++i) {
            if (key != qs(kTitleBlockFields[i].key)) {
                continue;
            }
            known = true;
            const QJsonValue text = object.value(key);
            if (!text.isString()) {
                // The first bad value ends the reading: with {"checker": "A", "date": 5} the block
                // already holds the checker when badKey becomes "titleBlock.date", so test badKey
                // before using the block.
                reading.badKey = prefix + key;
                reading.reason =
                    QCoreApplication::translate("TitleBlock", "文字列ではありません。");
                return reading;
            }
            reading.block.values[i] = text.toString();
        }
        if (!known) {
            // An unknown key is only reported; the remaining keys are still read.
            unknown << prefix + key;
        }
    }
    return reading;
}

} // namespace vorla::app
