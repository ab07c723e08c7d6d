// The difficulties' table by level, and what a level outside it is: no row,
// which the chronicle's list of lives shows as the bare number.
#include "chronicle/chronicleCsv.h"
#include "core/difficulty.h"

#include <QTest>

// Checks the lookup of a difficulty by its level and the name the chronicle gives it.
// FindDifficulty() returns a pointer into the Difficulties table, or null for a level with no row,
// while LifeDifficultyName() always has a text to show and falls back to the number. Both are
// tried just past each end of the table.
class TestDifficulty : public QObject {
    Q_OBJECT
private slots:
    void rowOfALevel_data() {
        QTest::addColumn<qint64>("level");
        // Empty for a level outside the table.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("winMoney");
        QTest::newRow("hard") << qint64(0) << QStringLiteral("Сложный") << 30000;
        QTest::newRow("normal") << qint64(1) << QStringLiteral("Нормальный") << 10000;
        QTest::newRow("easy") << qint64(2) << QStringLiteral("Простой") << 5000;
        QTest::newRow("one past the table") << qint64(3) << QString() << 0;
        QTest::newRow("the name dialog's none chosen") << qint64(-1) << QString() << 0;
        QTest::newRow("the lowest 16-bit level") << qint64(-32768) << QString() << 0;
        QTest::newRow("the highest 16-bit level") << qint64(32767) << QString() << 0;
        // 65538 is 65536 + 2: cut to 16 bits it would pass for level 2, the easy one, so the range
        // has to be checked on the full number.
        QTest::newRow("past 16 bits, as a file may say") << qint64(65538) << QString() << 0;
    }
    void rowOfALevel() {
        QFETCH(qint64, level);
        QFETCH(QString, name);
        QFETCH(int, winMoney);
        const Difficulty* row = FindDifficulty(level);
        // An empty name in the row stands for "null expected".
        QCOMPARE(row != nullptr, !name.isEmpty());
        if (!row)
            return;
        // Compares addresses: the result is the table's own entry, and the level is its index, so
        // the table's order must not change.
        QCOMPARE(row, &Difficulties[std::size_t(level)]);
        QCOMPARE(QString::fromUtf16(row->name), name);
        QCOMPARE(row->winMoney, qint16(winMoney));
    }

    void chronicleNamesTheLevelOfALife_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hard") << 0 << QStringLiteral("Сложный");
        QTest::newRow("easy") << 2 << QStringLiteral("Простой");
        QTest::newRow("a level past the table") << 3 << QStringLiteral("3");
        QTest::newRow("a level below it") << -1 << QStringLiteral("-1");
    }
    void chronicleNamesTheLevelOfALife() {
        QFETCH(int, level);
        QFETCH(QString, shown);
        QCOMPARE(LifeDifficultyName(qint16(level)), shown);
    }
};

QTEST_MAIN(TestDifficulty)
#include "test_difficulty.moc"
