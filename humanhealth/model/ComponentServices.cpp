#include "humanhealth/model/ComponentServices.h"

#include "platform/dao/DaoError.h"
#include "platform/runtime/RuntimeFault.h"

#include <utility>

namespace humanhealth {

namespace {

// Both are installed once at start-up (or by a test) and used on the user-interface thread.
MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}

ScenarioDialogPresenter& Presenter()
{
    static ScenarioDialogPresenter presenter;
    return presenter;
}

} // namespace

MessageSink SetMessageSink(MessageSink sink)
{
    return std::exchange(Sink(), std::move(sink));
}

void ShowComponentMessage(const QString& text)
{
    if (Sink())
        Sink()(text);
}

ScenarioDialogPresenter SetScenarioDialogPresenter(ScenarioDialogPresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}

bool CanPresentScenarioDialog()
{
    return bool(Presenter());
}

bool PresentScenarioDialog(RiskScenarioDialogState& state)
{
    if (!Presenter())
        return false;
    Presenter()(state);
    return true;
}

QString ErrorDescription(const std::exception& error)
{
    if (const auto* dao = dynamic_cast<const dao::DaoError*>(&error))
        return dao->description();
    if (const auto* fault = dynamic_cast<const RuntimeFault*>(&error))
        return fault->description();
    return QString::fromLocal8Bit(error.what());
}

} // namespace humanhealth
