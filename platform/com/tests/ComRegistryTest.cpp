#include "platform/com/ComRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class IRiskModel {
public:
    virtual ~IRiskModel() = default;
    virtual double Risk(double concentration) const = 0;
};

class IUnrelated {
public:
    virtual ~IUnrelated() = default;
};

class FakeRiskModel : public QObject, public IRiskModel {
    Q_OBJECT
public:
    double Risk(double concentration) const override { return concentration * 1e-6; }
    void Finish() { emit Finished(42); }
signals:
    void Finished(int code);
};

class ComRegistryTest : public ::testing::Test {
protected:
    com::Registry registry;
};

TEST_F(ComRegistryTest, CreatesANewObjectPerRequestWhateverTheLetterCase)
{
    ASSERT_TRUE(registry.RegisterType<FakeRiskModel>("Dorvane.HumanHealthModel"));
    QString error = "stale";
    auto first = registry.Create("dorvane.humanhealthmodel", &error);
    auto second = registry.Create("Dorvane.HumanHealthModel");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(registry.ClassIds(), QStringList{"Dorvane.HumanHealthModel"});
}

TEST_F(ComRegistryTest, RefusesTakenEmptyOrMissingRegistrations)
{
    ASSERT_TRUE(registry.RegisterType<FakeRiskModel>("Tamblor.Tamblor"));
    EXPECT_FALSE(registry.Register("TAMBLOR.TAMBLOR", [] { return std::shared_ptr<QObject>(); }));
    EXPECT_NE(registry.Create("Tamblor.Tamblor"), nullptr); // the first factory stays
    EXPECT_FALSE(registry.Register("", [] { return std::make_shared<QObject>(); }));
    EXPECT_FALSE(registry.Register("Ulvane.Match", com::Factory()));
    EXPECT_FALSE(registry.IsRegistered("Ulvane.Match"));
    EXPECT_TRUE(registry.Unregister("tamblor.tamblor"));
    EXPECT_FALSE(registry.IsRegistered("Tamblor.Tamblor"));
}

TEST_F(ComRegistryTest, FailuresGiveNoObjectAndAMessage)
{
    registry.Register("Meltrik.Throws", []() -> std::shared_ptr<QObject> { throw std::runtime_error("no database"); });
    registry.Register("Meltrik.ThrowsOther", []() -> std::shared_ptr<QObject> { throw 7; });
    registry.Register("Meltrik.Null", [] { return std::shared_ptr<QObject>(); });
    const struct {
        const char* classId;
        const char* fragment;
    } cases[] = {{"Nobody.Here", "not registered"},
                 {"Meltrik.Throws", "no database"},
                 {"Meltrik.ThrowsOther", "construction failed"},
                 {"Meltrik.Null", "gave no object"}};
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(registry.Create(c.classId, &error), nullptr) << c.classId;
        EXPECT_TRUE(error.contains(c.classId)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.fragment)) << error.toStdString();
    }
    EXPECT_EQ(registry.Create("Nobody.Here"), nullptr); // no message wanted: still no throw
}

TEST(ComCreateObject, GivesTheInterfaceOrExplainsWhyNot)
{
    com::ScopedRegistration model("Dorvane.HumanHealthModel", [] { return std::make_shared<FakeRiskModel>(); });
    QString error;
    auto risk = com::CreateObject<IRiskModel>("Dorvane.HumanHealthModel", &error);
    ASSERT_NE(risk, nullptr);
    EXPECT_DOUBLE_EQ(risk->Risk(2), 2e-6);

    EXPECT_EQ(com::CreateObject<IUnrelated>("Dorvane.HumanHealthModel", &error), nullptr);
    EXPECT_TRUE(error.contains("interface")) << error.toStdString();
    EXPECT_EQ(com::CreateObject<IRiskModel>("Dorvane.Missing", &error), nullptr);
    EXPECT_TRUE(error.contains("not registered"));
}

TEST(ComCreateObject, EventsArriveAsSignals)
{
    com::ScopedRegistration model("Dorvane.HumanHealthModel", [] { return std::make_shared<FakeRiskModel>(); });
    auto object = com::CreateObject<FakeRiskModel>("Dorvane.HumanHealthModel");
    ASSERT_NE(object, nullptr);
    int received = 0;
    QObject::connect(object.get(), &FakeRiskModel::Finished, [&](int code) { received = code; });
    object->Finish();
    EXPECT_EQ(received, 42);
}

TEST(ComCreateObject, ScopedRegistrationRestoresTheComponentAndAllowsNestedCreation)
{
    com::Registry& registry = com::Registry::Instance();
    registry.Register("Quillet.Html", [] { return std::make_shared<QObject>(); });
    {
        // A stand-in that itself creates another component while it is made.
        com::ScopedRegistration fake("Quillet.Html", [] {
            auto inner = com::Registry::Instance().Create("Ulvane.Matcher");
            auto object = std::make_shared<FakeRiskModel>();
            object->setObjectName(inner ? "with inner" : "without inner");
            return object;
        });
        auto object = registry.Create("Quillet.Html");
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->objectName(), "without inner");
        EXPECT_NE(std::dynamic_pointer_cast<FakeRiskModel>(object), nullptr);
    }
    auto restored = registry.Create("Quillet.Html");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<FakeRiskModel>(restored), nullptr);
    registry.Unregister("Quillet.Html");
    {
        com::ScopedRegistration temporary("Quillet.Temp", [] { return std::make_shared<QObject>(); });
    }
    EXPECT_FALSE(registry.IsRegistered("Quillet.Temp"));
}

} // namespace

#include "ComRegistryTest.moc"
