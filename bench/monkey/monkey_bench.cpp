// A random-event run over the main window with a workspace open: left, right and double clicks,
// drags and keys at random places of whatever window is in front (the main window, a pop-up
// menu, a modal dialog), one event every interval. Every question is answered at random, every
// file and print dialog is cancelled. After each event the map's message is read: a picture that
// ends in an error trail ("... ErrorId = ...") is reported with the events and messages that led
// to it, as is a message box that shows one. A check's refusal right after its own message and
// the stop of a risk step without risk components are counted apart, not reported. A closed
// workspace is opened again. A run is fixed by its seed, so a failing seed replays.
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/monkey/monkey_bench --seed 7 --events 3000
//
// Options: --seed N (default 1), --events N (default 3000), --interval ms (default 50),
// --trail N (events shown before a finding, default 12), --depths (samples down to 10 m, a
// three-dimensional workspace), --under-menus (the events meant beside an open menu reach the
// window under it while the menu is up, as no person can do), --verbose (every event).
// The exit status is the number of findings (at most 100).
#include "app/picture/MapWindowHost.h"
#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "components/quillet/Quillet.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "components/tamblor/Tamblor.h"
#include "components/ulvane/Ulvane.h"
#include "platform/ui/UiServices.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <random>
#include <vector>

namespace {

struct Options {
    unsigned seed = 1;
    int events = 3000;
    int intervalMs = 50;
    int trail = 12;
    bool verbose = false;
    bool threeDimensional = false;
    bool reachUnderMenus = false;
};

Options ReadOptions(const QStringList& args)
{
    Options o;
    for (int i = 1; i + 1 < args.size(); ++i) {
        const QString& a = args[i];
        const int n = args[i + 1].toInt();
        if (a == "--seed")
            o.seed = unsigned(n);
        else if (a == "--events")
            o.events = n;
        else if (a == "--interval")
            o.intervalMs = n;
        else if (a == "--trail")
            o.trail = n;
    }
    o.verbose = args.contains("--verbose");
    o.threeDimensional = args.contains("--depths");
    o.reachUnderMenus = args.contains("--under-menus");
    return o;
}

// The person at the keyboard: answers what is asked at random, never picks a file.
class RandomAnswers final : public ui::Services {
public:
    RandomAnswers(std::mt19937& random, QStringList& messages) : random_(random), messages_(messages) {}

    ui::MsgResult MessageBox(const ui::MessageBoxRequest& request) override
    {
        messages_ << request.text;
        const QList<ui::MsgResult> offered = ui::ButtonsOf(request.buttons);
        return offered[int(random_() % unsigned(offered.size()))];
    }
    std::optional<QString> InputBox(const ui::InputBoxRequest&) override
    {
        static const char* const texts[] = {"", "a", "New 1", "5", "-1", "0", "x]y"};
        if (random_() % 2)
            return std::nullopt;
        return QString(texts[random_() % std::size(texts)]);
    }
    ui::FileDialogResult OpenFile(const ui::FileDialogRequest&) override { return {}; }
    ui::FileDialogResult SaveFile(const ui::FileDialogRequest&) override { return {}; }
    std::optional<QString> ChooseFolder(const ui::FolderDialogRequest&) override { return std::nullopt; }
    std::optional<QColor> ChooseColor(const ui::ColorDialogRequest&) override
    {
        if (random_() % 2)
            return std::nullopt;
        return QColor::fromRgb(random_() & 0xffffff);
    }
    std::optional<ui::FontChoice> ChooseFont(const ui::FontDialogRequest&) override { return std::nullopt; }
    ui::PrintDialogResult ChoosePrinter(const ui::PrintDialogRequest&) override { return {}; }
    bool OpenDocument(const QUrl&) override { return false; }

private:
    std::mt19937& random_;
    QStringList& messages_;
};

// 40 soil samples of two contaminants on a 100 x 100 m site, values from a fixed stream; at the
// surface, or down to 10 m deep.
QString WriteSamples(const QString& folder, bool threeDimensional)
{
    std::mt19937 values(11);
    std::uniform_real_distribution<double> at(0, 100), lead(1, 400), zinc(5, 90), deep(0, 10);
    QString text = "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
    for (int i = 0; i < 20; ++i) {
        const double x = at(values), y = at(values), z = threeDimensional ? deep(values) : 0;
        text += QString("Lead,7439-92-1,%1,%2,%3,%4,%5,SO,1/%6/2003\n")
                    .arg(x, 0, 'f', 1).arg(y, 0, 'f', 1).arg(z, 0, 'f', 1).arg(lead(values), 0, 'f', 2)
                    .arg(i % 5 ? 1 : 0).arg(i % 28 + 1);
        text += QString("Zinc,7440-66-6,%1,%2,%3,%4,1,SO,2/%5/2003\n")
                    .arg(y, 0, 'f', 1).arg(x, 0, 'f', 1).arg(z, 0, 'f', 1).arg(zinc(values), 0, 'f', 2).arg(i % 28 + 1);
    }
    const QString path = QDir(folder).filePath("samples.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text.toUtf8());
    return path;
}

// Builds site.pxa from the samples and opens it in the main window; what went wrong, or "".
QString CreateAndOpen(frmTheMainForm& main, const QString& folder, bool threeDimensional)
{
    ProgramState& s = State();
    const QString csv = WriteSamples(folder, threeDimensional);
    s.WorkspaceFileName = QDir(folder).filePath("site.pxa");
    if (!modImportValidation::CheckNumberOfImportColumns(csv, 3, {}, s.TotalNumberOfImportColumns,
                                                         s.ImportColumnNames)
             .ok)
        return "the columns were not taken";
    s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    // Creation shows the rows in the data editor: submit them as they stand.
    QTimer submit;
    QObject::connect(&submit, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<frmDataEditor*>(w); editor && editor->isVisible())
                editor->Command1()->click();
    });
    submit.start(20);
    modWorkspaceCreation::CreationRequest request;
    request.ImportPath = csv;
    request.OpenWorkspace = [&main](ProgramState&) { return main.OpenTheWorkspace(); };
    const auto created = modWorkspaceCreation::CreateWorkspaceFromData(request);
    return created.Succeeded ? QString() : created.Messages.join('\n');
}

QString Describe(const QWidget* w)
{
    QStringList path;
    for (int depth = 0; w && depth < 3; ++depth, w = w->parentWidget())
        path << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
    return path.join(" < ");
}

class Monkey : public QObject {
public:
    Monkey(const Options& o, frmTheMainForm& main, QStringList& messages, std::mt19937& random)
        : o_(o), main_(main), messages_(messages), random_(random)
    {
    }

    void Start() { Next(); }
    int Findings() const { return findings_; }
    int Done() const { return done_; }
    int Reopened() const { return reopened_; }
    int Expected() const { return expected_; }

private:
    int Pick(int n) { return int(random_() % unsigned(n)); }

    // The window a person would be working in: an open menu, else the modal dialog, else the
    // main window.
    QWidget* Front()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return &main_;
    }

    // A timer whose slot is running does not fire again in the loop of a dialog that slot
    // opened: each event has its own timer, started before the event is sent.
    void Next() { QTimer::singleShot(o_.intervalMs, this, [this] { Step(); }); }

    void Step()
    {
        if (finishing_)
            return;
        if (done_ >= o_.events) {
            finishing_ = true;
            Finish();
            return;
        }
        Next();
        // A long step keeps the windows painting without taking the user's input; a timer
        // still fires there, and an event sent then would be one no person can make. Only a
        // window that came up during an event (a dialog, a menu) takes events before that
        // event has ended.
        QWidget* front = Front();
        const bool newWindowUp = (QApplication::activePopupWidget() || QApplication::activeModalWidget()) &&
                                 (acting_.empty() || acting_.back() != front);
        if (!acting_.empty() && !newWindowUp) {
            EndADragOfTheSystem();
            return;
        }
        // What the events of a dialog's own loop left behind belongs to them.
        Inspect(done_);
        const int number = ++done_;
        KeepTheWorkspaceOpen();
        front = Front();
        acting_.emplace_back(front);
        struct Done {
            std::vector<QPointer<QWidget>>& acting;
            ~Done() { acting.pop_back(); }
        } done{acting_};
        // A click beside an open menu only closes it: the window below gets nothing while the
        // menu is up.
        QString what;
        if (front == QApplication::activePopupWidget() && Pick(10) >= 8) {
            if (o_.reachUnderMenus) {
                QWidget* under = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &main_;
                acting_.back() = under;
                what = Act(under);
            }
            else
                what = (front->close(), QString("click beside the menu %1").arg(Describe(front)));
        } else {
            what = Act(front);
        }
        Remember(QString("%1: %2").arg(number).arg(what));
        if (o_.verbose) {
            QWidget* menu = QApplication::activePopupWidget();
            QWidget* modal = QApplication::activeModalWidget();
            std::printf("%d: %s%s%s\n", number, qPrintable(what),
                        menu ? qPrintable(" (menu up: " + Describe(menu) + ")") : "",
                        modal ? qPrintable(" (dialog up: " + Describe(modal) + ")") : "");
        }
        Inspect(number);
    }

    // A drag of text or items runs the platform's own loop until the button is let go, which
    // a sent press never is: the button is let go, as a person ends a drag.
    void EndADragOfTheSystem()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->findChild<QDrag*>()) {
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(&main_, &release);
                return;
            }
    }

    // The program must stay usable: a closed window or workspace is opened again and counted.
    void KeepTheWorkspaceOpen()
    {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        if (!main_.isVisible())
            main_.show();
        if (!State().WorkspaceDatabase.IsOpen() && QFile::exists(workspace_)) {
            State().WorkspaceFileName = workspace_;
            main_.OpenTheWorkspace();
            ++reopened_;
        }
    }

    QString Act(QWidget* front)
    {
        const int kind = Pick(100);
        if (kind < 22)
            return Key(front);
        const QPoint at(Pick(std::max(1, front->width())), Pick(std::max(1, front->height())));
        QWidget* target = front->childAt(at);
        if (!target)
            target = front;
        const QPoint local = target->mapFrom(front, at);
        const QString where = QString("(%1,%2) on %3").arg(at.x()).arg(at.y()).arg(Describe(target));
        QPointer<QWidget> guard(target);
        if (kind < 62) {
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
            return "left click " + where;
        }
        if (kind < 74) {
            QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, local);
            return "right click " + where;
        }
        if (kind < 86) {
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
            return "double click " + where;
        }
        // A drag within the widget pressed.
        const QPoint to(Pick(std::max(1, target->width())), Pick(std::max(1, target->height())));
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
        for (int i = 1; i <= 4 && guard; ++i) {
            const QPoint step = local + (to - local) * i / 4;
            QMouseEvent move(QEvent::MouseMove, step, target->mapToGlobal(step), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        if (guard)
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
        return QString("drag %1 to (%2,%3)").arg(where).arg(to.x()).arg(to.y());
    }

    QString Key(QWidget* front)
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Space,  Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Left,
                                       Qt::Key_Right,  Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_Home,
                                       Qt::Key_End,    Qt::Key_Delete,  Qt::Key_Backspace, Qt::Key_0,
                                       Qt::Key_1,      Qt::Key_5,       Qt::Key_9,      Qt::Key_Minus,
                                       Qt::Key_Period, Qt::Key_A,       Qt::Key_E,      Qt::Key_X};
        const Qt::Key key = keys[Pick(int(std::size(keys)))];
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == front->window() ? focus : front;
        QTest::keyClick(target, key);
        return QString("key %1 on %2").arg(QKeySequence(key).toString()).arg(Describe(target));
    }

    // The messages shown since the last look go into the trail; an error trail in a message box
    // or on the picture is a finding, except the two ends the program gives on purpose: a
    // check that refused an entry (it has said why in a message box just before) and a
    // risk step in a build without the risk components.
    void Inspect(int number)
    {
        bool told = false;
        while (!messages_.isEmpty()) {
            const QString text = messages_.takeFirst();
            Remember(QString("   message: %1").arg(text.left(160)));
            if (text.startsWith("An error has occured ("))
                Report(number, "message box: " + text);
            told = true;
        }
        frmMap* map = main_.MapWindow();
        const graphics::OverlayLabel label = map->Host().GeneralMessageLabel();
        const bool failed = label.visible && label.caption.contains("ErrorId = ");
        if (failed && (!wasFailed_ || label.caption != lastCaption_)) {
            const QString trail = label.caption.section("\n\n", 1);
            const bool refusedWithReason = trail.contains("(Invalid Parameter.)") && (told || toldBefore_);
            const bool noRiskComponent = trail.contains("The risk component is not set up");
            if (refusedWithReason || noRiskComponent)
                ++expected_;
            else
                Report(number, trail);
        }
        wasFailed_ = failed;
        lastCaption_ = label.caption;
        toldBefore_ = told;
    }

    void Remember(const QString& line)
    {
        trail_.push_back(line);
        if (int(trail_.size()) > o_.trail)
            trail_.pop_front();
    }

    void Report(int number, const QString& what)
    {
        ++findings_;
        const ProgramState& s = State();
        std::printf("seed %u, event %d: %s\n    (picture content %ld, medium %d, item %ld of %ld, workspace %s)\n",
                    o_.seed, number, qPrintable(what), long(s.PictureContent),
                    s.MediaData ? int(s.MediaData->MediaID()) : 0, long(s.CurrentContaminantIndex),
                    long(s.NumberOfContaminants), s.WorkspaceDatabase.IsOpen() ? "open" : "closed");
        for (const QString& step : trail_)
            std::printf("    %s\n", qPrintable(step));
        std::fflush(stdout);
    }

    // Ends the run: menus and dialogs are closed until none is left, then every loop ends.
    void Finish()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            QTimer::singleShot(0, this, [this] { Finish(); });
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            QTimer::singleShot(0, this, [this] { Finish(); });
            return;
        }
        QCoreApplication::exit(0);
    }

public:
    QString workspace_;

private:
    const Options& o_;
    frmTheMainForm& main_;
    QStringList& messages_;
    std::mt19937& random_;
    bool finishing_ = false;
    // The window of each event still being handled, innermost last.
    std::vector<QPointer<QWidget>> acting_;
    std::deque<QString> trail_;
    int done_ = 0;
    int findings_ = 0;
    int reopened_ = 0;
    int expected_ = 0;
    bool wasFailed_ = false;
    bool toldBefore_ = false;
    QString lastCaption_;
};

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plexa");
    QApplication::setQuitOnLastWindowClosed(false);
    const Options o = ReadOptions(app.arguments());

    QTemporaryDir folder;
    qputenv("PLEXA_PROGRAM_FOLDER", QDir(folder.path()).filePath("program").toUtf8());
    QDir(folder.path()).mkpath("program");

    viewer3d::RegisterClasses();
    tamblor::RegisterTamblorClasses();
    ulvane::RegisterUlvaneClasses();
    spreadsheet::RegisterSpreadSheetClasses();
    quillet::RegisterQuilletClasses();

    std::mt19937 random(o.seed);
    QStringList messages;
    ui::ScopedServices answers(std::make_shared<RandomAnswers>(random, messages));

    std::unique_ptr<frmTheMainForm> main = modStartup::Main();
    main->SetQuitApplicationOnExit(false);
    const QString failed = CreateAndOpen(*main, folder.path(), o.threeDimensional);
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "the workspace was not created: %s\n", qPrintable(failed));
        return 100;
    }
    QCoreApplication::processEvents();

    messages.clear();
    Monkey monkey(o, *main, messages, random);
    monkey.workspace_ = State().WorkspaceFileName;
    monkey.Start();
    app.exec();
    std::printf("seed %u: %d events, %d findings, %d refusals the program explained, workspace opened again %d "
                "times\n",
                o.seed, monkey.Done(), monkey.Findings(), monkey.Expected(), monkey.Reopened());
    const int findings = monkey.Findings();
    main.reset();
    return std::min(findings, 100);
}
