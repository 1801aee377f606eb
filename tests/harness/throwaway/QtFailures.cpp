#include "support/QtTestMain.h"

// As many failures as the skip code, and a case that skips itself: the
// executable must still fail.
class QtFailures : public QObject {
    Q_OBJECT

private slots:
    void fails_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < velor_test::SkipExitCode; ++row)
            QTest::newRow(qPrintable(QString::number(row))) << row;
    }

    void fails()
    {
        QFETCH(int, row);
        QCOMPARE(row, -1);
    }

    void skips() { VELOR_QSKIP("qt reason"); }
};

VELOR_QTEST_MAIN(QtFailures)

#include "QtFailures.moc"
