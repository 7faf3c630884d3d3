#include "platform/runtime/TextColumn.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The column against a plain list of texts through a long seeded run of writes (one at a time
// and many rows at once, from before the first row to past the last), inserts and removals
// across block boundaries (texts of every length, none, and beyond ASCII).
TEST(TextColumn, KeepsEveryTextThroughWritesInsertsAndRemovals)
{
    runtime::TextColumn column;
    std::vector<QString> expected;
    std::mt19937 random(5);
    const QStringList samples{"", "a", "Lead", "7439-92-1", QString(300, 'x'), QString::fromUtf8("µg/kg ü 水"),
                              "12.5", QString(70, 'y')};
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    const auto check = [&](int step) {
        ASSERT_EQ(column.Rows(), int(expected.size())) << "step " << step;
        for (int r = 0; r < column.Rows(); ++r)
            ASSERT_EQ(column.Text(r), expected[std::size_t(r)]) << "step " << step << ", row " << r;
    };
    for (int step = 0; step < 3000; ++step) {
        const int rows = int(expected.size());
        switch (pick(10)) {
        case 0: {  // grow or shrink at the end
            const int to = pick(300);
            column.SetRows(to);
            expected.resize(std::size_t(to));
            break;
        }
        case 1: {
            const int at = pick(rows);
            const int count = 1 + pick(3);
            column.InsertRows(at, count);
            expected.insert(expected.begin() + at, std::size_t(count), QString());
            break;
        }
        case 2:
            if (rows > 0) {
                const int at = pick(rows - 1);
                const int count = 1 + pick(3);
                column.RemoveRows(at, count);
                expected.erase(expected.begin() + at, expected.begin() + std::min(rows, at + count));
            }
            break;
        case 3: {  // many rows at once, each text beside one that is not to be written
            const int at = pick(rows + 20) - 10;
            const int count = pick(200);
            std::vector<QByteArray> utf8;
            for (int k = 0; k < count; ++k)
                utf8.push_back(samples[pick(int(samples.size()) - 1)].toUtf8());
            std::vector<QByteArrayView> texts;
            for (const QByteArray& text : utf8) {
                texts.emplace_back(text);
                texts.emplace_back("not written");
            }
            column.SetUtf8Rows(at, count, texts.data(), 2);
            for (int k = 0; k < count; ++k)
                if (at + k >= 0 && at + k < rows)
                    expected[std::size_t(at + k)] = QString::fromUtf8(utf8[std::size_t(k)]);
            break;
        }
        default:
            if (rows > 0) {
                const int at = pick(rows - 1);
                const QString text = samples[pick(int(samples.size()) - 1)];
                column.SetText(at, text);
                expected[std::size_t(at)] = text;
            }
        }
        if (step % 50 == 0)
            check(step);
    }
    check(3000);

    column.ClearTexts();
    for (int r = 0; r < column.Rows(); ++r)
        EXPECT_TRUE(column.IsEmpty(r));
}

TEST(TextColumn, CellsOutsideReadEmptyAndIgnoreWrites)
{
    runtime::TextColumn column;
    column.SetRows(2);
    column.SetText(-1, "x");
    column.SetText(2, "x");
    column.InsertRows(5, 1);
    column.RemoveRows(2, 1);
    EXPECT_EQ(column.Rows(), 2);
    EXPECT_EQ(column.Text(2), "");
    EXPECT_TRUE(column.IsEmpty(-1));
}

// A column filled a row at a time, as a listing fills its grid, and emptied a row at a time
// from its end ends as the column sized once does, and holds no more than half again its room.
TEST(TextColumn, GrownAndShrunkARowAtATimeMatchesTheColumnSizedOnce)
{
    constexpr int kRows = 5000;
    runtime::TextColumn once, grown;
    once.SetRows(kRows);
    for (int r = 0; r < kRows; ++r) {
        grown.SetRows(r + 1);
        grown.SetText(r, QString::number(r));
        once.SetText(r, QString::number(r));
    }
    for (int r = 0; r < kRows; ++r)
        ASSERT_EQ(grown.Text(r), once.Text(r)) << "row " << r;
    EXPECT_LE(grown.BytesHeld(), once.BytesHeld() * 3 / 2);

    for (int rows = kRows - 1; rows >= 1000; --rows)
        grown.RemoveRows(rows, 1);
    once.SetRows(1000);
    ASSERT_EQ(grown.Rows(), 1000);
    for (int r = 0; r < 1000; ++r)
        ASSERT_EQ(grown.Text(r), once.Text(r)) << "row " << r;
    grown.SetRows(0);
    EXPECT_EQ(grown.Rows(), 0);
    EXPECT_LT(grown.BytesHeld(), once.BytesHeld());
}

// A million short texts hold little more than their bytes.
TEST(TextColumn, AMillionShortTextsTakeAFewBytesEachBesideTheirText)
{
    runtime::TextColumn column;
    column.SetRows(1000000);
    for (int r = 0; r < column.Rows(); ++r)
        column.SetText(r, QString::number(r % 9973));
    EXPECT_EQ(column.Text(123456), QString::number(123456 % 9973));
    EXPECT_LT(column.BytesHeld(), std::size_t(1000000) * (4 + 6));
}

}  // namespace
