#include "humanhealth/model/ComponentServices.h"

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

} // namespace humanhealth
