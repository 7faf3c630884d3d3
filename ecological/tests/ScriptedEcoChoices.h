#pragma once

// The choice dialogs answered from a script: each showing takes the next answer, which must be
// for that dialog. A showing without an answer is recorded as a failure and cancelled, so a
// test never waits for a person.

#include "ecological/dialogs/BrowseChoice.h"
#include "ecological/dialogs/EcoChoiceDialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <variant>

namespace ecotest {

class ScriptedEcoChoices : public ecological::EcoChoiceDialogs {
public:
    using SourceAnswer = std::function<void(ecological::SourceChoice&, ecological::EcoChoiceDialogs&)>;
    using OrderAnswer = std::function<void(ecological::OrderChoice&)>;
    using PathwayAnswer = std::function<void(ecological::PathwayChoice&)>;
    using BrowseAnswer = std::function<void(ecological::BrowseChoice&)>;

    // The choice dialog: OK with one source (the offered type of that name, or the first).
    ScriptedEcoChoices& OneSource(const QString& type = QString())
    {
        answers_.emplace_back(SourceAnswer([type](ecological::SourceChoice& c, ecological::EcoChoiceDialogs& d) {
            if (!type.isEmpty())
                c.SelectChoice(int(c.Choices().indexOf(type)));
            c.SetPrioritisedList(false);
            c.Ok(d);
        }));
        return *this;
    }
    // The choice dialog: OK with the prioritised-list option (the ordering dialog comes next).
    ScriptedEcoChoices& PrioritisedList()
    {
        answers_.emplace_back(SourceAnswer([](ecological::SourceChoice& c, ecological::EcoChoiceDialogs& d) {
            c.SetPrioritisedList(true);
            c.Ok(d);
        }));
        return *this;
    }
    ScriptedEcoChoices& CancelSource()
    {
        answers_.emplace_back(SourceAnswer([](ecological::SourceChoice& c, ecological::EcoChoiceDialogs&) {
            c.Cancel();
        }));
        return *this;
    }
    // The ordering dialog: empties the right list, moves the named types over in order, OK.
    ScriptedEcoChoices& Order(const QStringList& types)
    {
        answers_.emplace_back(OrderAnswer([types](ecological::OrderChoice& c) {
            while (!c.OrderedList().isEmpty()) {
                c.SelectOrdered(0);
                c.MoveLeft();
            }
            for (const QString& type : types) {
                c.SelectSource(int(c.SourceList().indexOf(type)));
                c.MoveRight();
            }
            c.Ok();
        }));
        return *this;
    }
    // The ordering dialog as it opened, OK.
    ScriptedEcoChoices& KeepOrder()
    {
        answers_.emplace_back(OrderAnswer([](ecological::OrderChoice& c) { c.Ok(); }));
        return *this;
    }
    ScriptedEcoChoices& CancelOrder()
    {
        answers_.emplace_back(OrderAnswer([](ecological::OrderChoice& c) { c.Cancel(); }));
        return *this;
    }
    // The receptor dialog: the species and sex/age of those names and the ticked pathways
    // (food, soil, dermal, inhalation), OK.
    ScriptedEcoChoices& Pathways(const QString& species, const QString& sexAge, std::array<bool, 4> ticked)
    {
        answers_.emplace_back(PathwayAnswer([=](ecological::PathwayChoice& c) {
            c.SelectSpecies(int(c.SpeciesChoices().indexOf(species)));
            c.SelectSexAge(int(c.SexAgeChoices().indexOf(sexAge)));
            for (int p = 0; p < 4; ++p)
                c.SetTicked(p, ticked.at(std::size_t(p)));
            c.Ok();
        }));
        return *this;
    }
    ScriptedEcoChoices& CancelPathways()
    {
        answers_.emplace_back(PathwayAnswer([](ecological::PathwayChoice& c) { c.Cancel(); }));
        return *this;
    }
    // A browse window: the medium (0 keeps the one shown) and the analytes of those names
    // selected (none named keeps the selection), OK.
    ScriptedEcoChoices& Browse(qint32 medium = 0, const QStringList& analytes = {})
    {
        answers_.emplace_back(BrowseAnswer([=](ecological::BrowseChoice& c) {
            if (medium != 0)
                c.SelectMedium(medium);
            if (!analytes.isEmpty()) {
                for (int i = 0; i < c.Analytes().size(); ++i)
                    c.SetSelected(i, false);
                for (const QString& name : analytes)
                    c.SetSelected(int(c.Analytes().indexOf(name)), true);
            }
            c.Ok();
        }));
        return *this;
    }
    ScriptedEcoChoices& CancelBrowse()
    {
        answers_.emplace_back(BrowseAnswer([](ecological::BrowseChoice& c) { c.Cancel(); }));
        return *this;
    }
    // Any answer written by the test.
    ScriptedEcoChoices& Then(SourceAnswer a) { answers_.emplace_back(std::move(a)); return *this; }
    ScriptedEcoChoices& Then(OrderAnswer a) { answers_.emplace_back(std::move(a)); return *this; }
    ScriptedEcoChoices& Then(PathwayAnswer a) { answers_.emplace_back(std::move(a)); return *this; }
    ScriptedEcoChoices& Then(BrowseAnswer a) { answers_.emplace_back(std::move(a)); return *this; }

    void ShowSourceChoice(ecological::SourceChoice& choice) override
    {
        ++shown.source;
        lastSourceChoices = choice.Choices();
        if (auto a = Next<SourceAnswer>("source choice"))
            (*a)(choice, *this);
        else
            choice.Cancel();
    }
    void ShowOrderChoice(ecological::OrderChoice& choice) override
    {
        ++shown.order;
        lastSourceList = choice.SourceList();
        lastOrderedList = choice.OrderedList();
        if (auto a = Next<OrderAnswer>("ordering"))
            (*a)(choice);
        else
            choice.Cancel();
    }
    void ShowPathwayChoice(ecological::PathwayChoice& choice) override
    {
        ++shown.pathway;
        lastSpecies = choice.SpeciesChoices();
        if (auto a = Next<PathwayAnswer>("receptor"))
            (*a)(choice);
        else
            choice.Cancel();
    }

    void ShowBrowseChoice(ecological::BrowseChoice& choice) override
    {
        ++shown.browse;
        choice.Load();
        lastBrowseMedium = choice.MediaType();
        lastBrowseAnalytes = choice.Analytes();
        if (auto a = Next<BrowseAnswer>("browse"))
            (*a)(choice);
        else
            choice.Cancel();
    }

    struct Counts {
        int source = 0;
        int order = 0;
        int pathway = 0;
        int browse = 0;
    } shown;
    qint32 lastBrowseMedium = 0;
    QStringList lastBrowseAnalytes;
    QStringList lastSourceChoices, lastSourceList, lastOrderedList, lastSpecies;
    QStringList failures;
    int PendingAnswers() const { return int(answers_.size()); }

private:
    using Answer = std::variant<SourceAnswer, OrderAnswer, PathwayAnswer, BrowseAnswer>;

    // Taken out of the queue by value: an answer may show the next dialog, which takes the next.
    template <class T>
    std::optional<T> Next(const char* dialog)
    {
        if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
            failures << QStringLiteral("no answer for the %1 dialog").arg(QLatin1String(dialog));
            return std::nullopt;
        }
        T answer = std::get<T>(std::move(answers_.front()));
        answers_.pop_front();
        return answer;
    }

    std::deque<Answer> answers_;
};

}  // namespace ecotest
