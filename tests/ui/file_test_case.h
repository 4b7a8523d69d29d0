// A test object whose every test has a folder of its own for its files and begins with the
// program's settings cleared; a test that leaves a window open fails.
#pragma once

#include "shell_test_support.h"
#include "widget_test_support.h"

#include <QObject>
#include <QString>
#include <QTest>

namespace vorla::testing {

class FileTestCase : public QObject {
    Q_OBJECT

  protected:
    TestFiles files_;

    QString path(const QString& name) const { return files_.path(name); }

  private Q_SLOTS:
    void init() { QVERIFY(files_.renew()); }
    void cleanup() {
        files_.release();
        QCOMPARE(visibleTopLevels(), 0);
    }
};

} // namespace vorla::testing
