#include "custom/setup/modOstrelHelpers.h"
#include "custom/tests/OstrelTestSupport.h"
#include "platform/dao/DaoError.h"

#include <gmock/gmock.h>

using namespace ostrel;

namespace {

TEST(RetrieveDoubleTest, AValueReadsAsANumberOrSaysWhyNot)
{
    ostreltest::Workspace ws;
    ws.db.Execute("CREATE TABLE [it's; x] ([Name] TEXT, [Soil] TEXT, [TableIndexer] INTEGER)");
    ws.db.Execute("INSERT INTO [it's; x] VALUES ('a', '12.5', 1), ('b', NULL, 2), ('c', 'n/a', 3)");
    const struct {
        qint32 key;
        bool ok;
        double value;
        const char* message;
    } cases[] = {{1, true, 12.5, ""},
                 {2, false, -1, "Value in Soil doesn't have a value."},
                 {3, false, -1, "Value in Soil doesn't have a numerical value."}};
    for (const auto& c : cases) {
        QStringList messages;
        double value = -1;
        QString field;
        EXPECT_EQ(modOstrelHelpers::RetrieveDoubleByTableIndexer(ws.db, "it's; x", c.key, 1, value, field,
                                                                 [&](const QString& t) { messages << t; }),
                  c.ok);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(field, "Soil");
        EXPECT_EQ(messages.value(0), QString::fromLatin1(c.message));
    }
    double value = -1;
    QString field;
    EXPECT_THROW(modOstrelHelpers::RetrieveDoubleByTableIndexer(ws.db, "it's; x", 9, 1, value, field, {}), dao::DaoError);
    EXPECT_TRUE(field.isEmpty());
}

} // namespace
